// The member "contentControls".
#pragma once

#include "cli/json/json.h"

namespace inlet::cli {

void WriteContentControls(Json& json, const host::Document& document);

}  // namespace inlet::cli
