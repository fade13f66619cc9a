// The OLE objects and controls that shapes show, in the order in which the host made them.
#pragma once

#include "cli/json/json.h"

namespace inlet::cli {

void WriteObjects(Json& json, const host::Document& document);

}  // namespace inlet::cli
