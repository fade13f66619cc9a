// The members "buildingBlocks" and "glossary", which is a whole document again.
#pragma once

#include "cli/json/json.h"

namespace inlet::cli {

void WriteGlossary(Json& json, const host::Document& document);

}  // namespace inlet::cli
