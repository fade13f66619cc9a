// The document's theme and the mapping of its scheme colours.
#pragma once

#include "cli/json/json.h"

namespace inlet::cli {

void WriteTheme(Json& json, const host::Document& document);

}  // namespace inlet::cli
