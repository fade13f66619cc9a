#include "content/glossary/glossary_import.h"

#include <QUuid>

#include "content/controls/sdt_context.h"
#include "content/glossary/doc_part_info.h"
#include "framework/dx_document.h"
#include "framework/host_story_cache.h"

namespace inlet {
namespace {

/// Null when the host cannot take building blocks anywhere.
ComPtr<INTxImportTarget> GetGlossaryTarget(NDxDocument& document) {
  INTxImportTarget& parent = document.GetImportTarget();
  ComPtr<INTxImportTarget> target;
  if (const auto service = GetService<INTxGlossaryService>(document.GetHostDocument())) {
    service->CreateGlossaryTarget(parent, target);
    return target;
  }
  TextRange text;
  if (Failed(document.GetStoryList().GetStoryRange(StoryKind::Main, text))) return nullptr;
  return Succeeded(parent.SetInsertionPosition(text.End())) ? &parent : nullptr;
}

/// An inserted block must not take the place of one that the document has, so it gets a new name,
/// and the inserted controls that show it follow.
void RenewKey(NDxDocument& document, NTxDocPartInfo& info) {
  const WStr key = QUuid::createUuid().toString().toUpper().toStdU16String();
  NDxDocument* parent = document.GetParentDocument();
  (parent ? *parent : document).GetSdtContext().RenewKey(info.name, key);
  info.name = info.guid = key;
}

}  // namespace

void ImportGlossaryDocument(NDxDocument& document) {
  const NTxImportMode& mode = document.GetImportMode();
  if (!mode.IsOpenMode() && !mode.IsInsert()) return;
  const auto part = document.GetMainPart().GetGolossaryMainPart();
  if (!part) return;
  if (const ComPtr<INTxImportTarget> target = GetGlossaryTarget(document)) {
    NDxDocument(*target, nullptr, &document).ImportAsGlossary(*part);
  }
}

void ImportDocPart(NDxDocument& document, const wml::WmlDocpart& docpart, TextRange text) {
  const auto blocks = GetService<INTxBuildingBlocks>(document.GetHostDocument());
  if (!blocks) return;
  const auto range = document.GetHostStoryCache().CreateRange(HostStoryId::BuildingBlocks, text);
  if (!range) return;

  NTxDocPartInfo info = MakeDocPartInfo(docpart);
  if (document.GetImportMode().IsInsert()) RenewKey(document, info);
  blocks->AddBuildingBlock(info, *range);
}

}  // namespace inlet
