// The member "properties": the built-in properties by name, and the custom ones with their types.
#pragma once

#include "cli/json/json.h"

namespace inlet::cli {

void WriteDocumentProperties(Json& json, const host::Document& document);

}  // namespace inlet::cli
