// The document's drawings: the trees of shapes, the colour of the page, and the media.
#pragma once

#include "cli/json/json.h"

namespace inlet::cli {

void WriteShapes(Json& json, const host::Document& document);

}  // namespace inlet::cli
