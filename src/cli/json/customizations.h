// The members "keyMaps", "toolbars" and "ribbon": what the host keeps of a document's
// customizations.
#pragma once

#include "cli/json/json.h"

namespace inlet::cli {

void WriteCustomizations(Json& json, const host::Document& document);

}  // namespace inlet::cli
