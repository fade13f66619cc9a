/*
 * Writes the building blocks that the document defines and then, if it has a glossary, the
 * glossary's own content as a nested object. Without a glossary the member is absent, not null.
 */
#include "cli/json/glossary.h"

#include "cli/json/document.h"
#include "cli/json/values.h"
#include "host/controls/glossary.h"
#include "host/document.h"

namespace inlet::cli {
namespace {

void WriteBuildingBlock(Json& json, const host::BuildingBlocks::Block& block) {
  json.Member("range", block.range->Get());
  json.Member("name", block.info.name);
  json.Member("guid", block.info.guid);
  json.Member("style", block.info.style);
  json.Member("description", block.info.description);
  json.Member("category", block.info.category);
  json.Member("gallery", block.info.gallery);
  json.Member("type", block.info.type);
  json.Member("behaviors", block.info.behaviors);
}

}  // namespace

void WriteGlossary(Json& json, const host::Document& document) {
  json.Objects("buildingBlocks", document.Get<host::BuildingBlocks>().GetBlocks(),
               [&](const auto& block) { WriteBuildingBlock(json, block); });
  if (const host::Document* glossary = document.Get<host::GlossaryService>().GetGlossary()) {
    // Writers such as that of header references look up stories through json.GetDocument(). The
    // switch makes them search the glossary; without it their indexes would be sought in the outer
    // document.
    json.WithDocument(*glossary,
                      [&] { json.Object("glossary", [&] { WriteContent(json, *glossary); }); });
  }
}

}  // namespace inlet::cli
