// The member "stories": the main text, then each note, header, comment and text box.
#pragma once

#include "cli/json/json.h"

namespace inlet::cli {

void WriteStories(Json& json, const host::Document& document);

}  // namespace inlet::cli
