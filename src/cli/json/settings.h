// The member "settings".
#pragma once

#include "cli/json/json.h"

namespace inlet::cli {

void WriteSettings(Json& json, const host::Document& document);

}  // namespace inlet::cli
