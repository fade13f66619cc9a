// The member "fields", in the order of their starts.
#pragma once

#include "cli/json/json.h"

namespace inlet::cli {

void WriteFields(Json& json, const host::Document& document);

}  // namespace inlet::cli
