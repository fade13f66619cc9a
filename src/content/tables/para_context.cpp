#include "content/tables/para_context.h"

#include "content/tables/paste_contexts.h"
#include "framework/exception.h"
#include "framework/frames/frame_stack.h"
#include "framework/host_paragraph.h"
#include "framework/importer.h"
#include "framework/pending_paragraph.h"
#include "platform/host/properties/cell.h"
#include "platform/os/scope_exit.h"

namespace inlet {
namespace {

using lum::NPropertyBagRef;

NTxRowLayout* FindRowLayout(NTxStoryContext& story) {
  NTxParaFrame* top = story.GetParaFrameStack().Top();
  return top && top->rowLayout ? &*top->rowLayout : nullptr;
}

NTxRowLayout* FindOpenRow(NTxStoryContext& story) {
  NTxRowLayout* layout = FindRowLayout(story);
  return layout && layout->HasOpenRow() ? layout : nullptr;
}

}  // namespace

NTxBaseParaContext::NTxBaseParaContext(NTxDocumentImporter& importer)
    : m_importer(importer),
      m_dataLayer(RequireService<lum::INDataLayer>(importer.GetHostDocument())),
      m_hostSwitch(GetService<INTxHostSwitch>(importer.GetHostDocument())) {}

void NTxBaseParaContext::OnTableStart(NTxStoryContext& story, const NPropertyBagRef& tableBag) {
  SplitAtInsertionPoint(story);
  story.GetParaFrameStack().PushTable(tableBag);
}

void NTxBaseParaContext::OnTableEnd(NTxStoryContext& story) {
  story.GetParaFrameStack().PopTable();
}

void NTxBaseParaContext::OnRowStart(NTxStoryContext& story, const NPropertyBagRef& rowBag) {
  if (NTxRowLayout* layout = FindRowLayout(story)) layout->BeginRow(rowBag);
}

void NTxBaseParaContext::OnRowEnd(NTxStoryContext& story, NTxPendingParagraph& rowEnd) {
  if (NTxRowLayout* row = FindOpenRow(story)) {
    rowEnd.bag = row->EndRow(*m_dataLayer, m_importer.GetImportMode().IsModeClass01Or04());
  }
  m_importer.WriteParagraph(rowEnd);
}

void NTxBaseParaContext::OnCellStart(NTxStoryContext& story, NPropertyBagRef cellBag) {
  NTxRowLayout* row = FindOpenRow(story);
  if (!row) return;
  // Only a bag that the import keeps for alike cells can come again.
  if (!cellBag.IsShared()) {
    const PreparedCell prepared = PrepareCell(std::move(cellBag));
    return row->AddCell(prepared.present, prepared.former);
  }
  constexpr size_t kMostCells = 256;
  auto found = m_preparedCells.find(cellBag.Bag());
  if (found == m_preparedCells.end()) {
    if (m_preparedCells.size() == kMostCells) m_preparedCells.clear();
    PreparedCell prepared = PrepareCell(cellBag);
    prepared.source = std::move(cellBag);
    found = m_preparedCells.emplace(prepared.source.Bag(), std::move(prepared)).first;
  }
  row->AddCell(found->second.present, found->second.former);
}

NTxBaseParaContext::PreparedCell NTxBaseParaContext::PrepareCell(NPropertyBagRef present) {
  NPropertyBagRef former = present.GetParentBag();
  present.Remove(lum::kParentBag);
  return {{}, PrepareCellBag(std::move(present)), PrepareCellBag(std::move(former))};
}

void NTxBaseParaContext::OnCellEnd(NTxStoryContext& story, Position cellStart) {
  // The cell's last paragraph was expected to end it, and is written so when nothing followed.
  const std::optional<NTxCellEndMark> written = story.TakeCellEnd();
  if (written && written->end == story.GetAbsolutePosition()) return;

  const bool wasOn = m_hostSwitch && m_hostSwitch->IsOn();
  if (wasOn) m_hostSwitch->Toggle();
  const ScopeExit restore([&] {
    if (wasOn && !m_hostSwitch->IsOn()) m_hostSwitch->Toggle();
  });

  if (written) UnmarkCellEnd(story, *written);
  if (MarkCellEnd(story, cellStart)) return;
  NTxPendingParagraph empty;
  empty.AddParagraphEnd();
  story.ExpectCellEnd();
  m_importer.WriteParagraph(empty);
  if (!story.TakeCellEnd()) MarkCellEnd(story, cellStart);
}

/// Text followed the mark, so it ends no cell.
void NTxBaseParaContext::UnmarkCellEnd(NTxStoryContext& story, const NTxCellEndMark& mark) {
  const HostParagraph paragraph(story.GetTextStory(), mark.end - 1);
  if (const auto range = paragraph.GetRange()) {
    story.GetTextStory().SetParagraphBag(*range, mark.ordinaryBag);
  }
}

/// False when the cell's text does not end in a paragraph of the cell's own: it is empty, its last
/// paragraph is open, or it ends in a nested table.
bool NTxBaseParaContext::MarkCellEnd(NTxStoryContext& story, Position cellStart) {
  const Position end = story.GetAbsolutePosition();
  if (end == cellStart) return false;
  const HostParagraph last(story.GetTextStory(), end - 1);
  const auto range = last.GetRange();
  if (!range) return true;  // a host that cannot say is left as it is
  if (!last.GetBag() || range->End() != end || last.EndsRow()) return false;

  NPropertyBagRef bag = last.GetBag();
  m_cellEnds.SetWithParent(bag, paragraph::kEndKind, paragraph::EndKind::Cell);
  story.GetTextStory().SetParagraphBag(*range, bag);
  return true;
}

/// Keeps the host's text before the insertion point out of a table that starts right there. A table
/// that starts later, behind the opening bracket of a control, shares its paragraph with the host.
void NTxBaseParaContext::SplitAtInsertionPoint(NTxStoryContext& story) {
  const NTxImportMode& importMode = m_importer.GetImportMode();
  const Position position = story.GetAbsolutePosition();
  if (!importMode.IsInsert() || importMode.HasFlag(mode::kNoTableSplit) ||
      importMode.HasFlag(mode::kKeepParagraphWhole) ||
      position != m_importer.GetInsertionPosition()) {
    return;
  }

  const HostParagraph host(story.GetTextStory(), position);
  const auto range = host.GetRange();
  if (!range || range->start == position) return;
  NPropertyBagRef bag = host.GetBag();
  if (bag.Get(paragraph::kEndKind) != paragraph::EndKind::Ordinary) {
    bag.RemoveWithParent(paragraph::kEndKind);
  }
  story.InsertParagraphMark(host.GetRunBag(), bag);
}

NPropertyBagRef NTxBaseParaContext::PrepareCellBag(NPropertyBagRef bag) {
  if (!bag) return bag;
  const auto gridWidth = bag.Find(cell::kGridWidth);
  if (gridWidth && !m_importer.GetImportMode().IsModeClass01Or04()) {
    bag.Set(cell::kWidth, ToWidthValue(*gridWidth));
  }
  return *m_cellBags.Share(bag);
}

std::unique_ptr<NTxBaseParaContext> MakeParaContext(NTxDocumentImporter& importer) {
  const NTxImportMode& importMode = importer.GetImportMode();
  if (importMode.HasFlag(mode::kInsertCells)) {
    return std::make_unique<NTxInsertCellsParaContext>(importer);
  }
  if (importMode.HasFlag(mode::kPasteRows)) {
    return std::make_unique<NTxPasteRowParaContext>(importer);
  }
  return std::make_unique<NTxBaseParaContext>(importer);
}

}  // namespace inlet
