// The members "authors", "notes", "comments", "bookmarks" and "permissions".
#pragma once

#include "cli/json/json.h"

namespace inlet::cli {

void WriteAnnotations(Json& json, const host::Document& document);

}  // namespace inlet::cli
