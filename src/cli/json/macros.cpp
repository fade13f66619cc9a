/*
 * Writes the key before it looks for the project, so "macros" is present even when its value is
 * null.
 */
#include "cli/json/macros.h"

#include "cli/json/compound_file.h"
#include "host/document.h"
#include "host/import/import_site.h"

namespace inlet::cli {

void WriteMacros(Json& json, const host::Document& document) {
  json.Key("macros");
  const ComPtr<IStorage> project = document.Get<host::ImportSite>().GetVbaProject();
  project ? WriteCompoundFile(json, *project) : json.Null();
}

}  // namespace inlet::cli
