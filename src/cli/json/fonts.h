// The members "fonts", "defaultFonts" and "embeddedFonts".
#pragma once

#include "cli/json/json.h"

namespace inlet::cli {

void WriteFonts(Json& json, const host::Document& document);

}  // namespace inlet::cli
