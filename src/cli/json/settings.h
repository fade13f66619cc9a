// The members "settings", "mailMerge", "variables" and "protection".
#pragma once

#include "cli/json/json.h"

namespace inlet::cli {

/// Of a password it says that there is one, and prints neither hash nor salt.
void WriteSettings(Json& json, const host::Document& document);

}  // namespace inlet::cli
