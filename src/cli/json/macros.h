// The member "macros": the storage of the macros that the host keeps, or null.
#pragma once

#include "cli/json/json.h"

namespace inlet::cli {

void WriteMacros(Json& json, const host::Document& document);

}  // namespace inlet::cli
