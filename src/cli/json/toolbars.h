// The member "toolbars": the records of the custom toolbars, each field by its name in the file
// format, or null.
#pragma once

#include "cli/json/json.h"

namespace inlet::toolbar {
struct CtbWrapper;
}

namespace inlet::cli {

void WriteToolbars(Json& json, const toolbar::CtbWrapper* toolbars);

}  // namespace inlet::cli
