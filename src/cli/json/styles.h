// Writes the document's style sheet.
#pragma once

#include "cli/json/json.h"

namespace inlet::cli {

/// The member "styles". A style's base is the "style" among its properties.
void WriteStyles(Json& json, const host::Document& document);

}  // namespace inlet::cli
