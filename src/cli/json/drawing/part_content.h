// What a shape holds of a chart, a diagram or ink.
#pragma once

#include "cli/json/json.h"
#include "platform/lum/drawing/abstract_shape.h"

namespace inlet::cli {

/// Members of the shape's object, each only when the shape holds that content.
void WritePartContent(Json& json, const drawing::AbstractShape& shape);

}  // namespace inlet::cli
