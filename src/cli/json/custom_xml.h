// The member "customXml": the data parts, the elements in the text and the attached schemas.
#pragma once

#include "cli/json/json.h"

namespace inlet::cli {

void WriteCustomXml(Json& json, const host::Document& document);

}  // namespace inlet::cli
