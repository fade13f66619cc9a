// The member "equations".
#pragma once

#include "cli/json/json.h"

namespace inlet::cli {

void WriteEquations(Json& json, const host::Document& document);

}  // namespace inlet::cli
