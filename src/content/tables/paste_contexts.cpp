/*
 * Fits pasted rows or cells into a table that already stands in the story. The row context pops
 * one table level before the first pasted table starts and, in some modes, repairs vertical merges
 * when a table ends. The cell context keeps the outermost pasted table and its rows from the base
 * class: it gathers position, depth, column, host row bag and first cell bag as the start calls
 * arrive, then uses them at the row's end. Deeper tables go to the base class.
 */
#include "content/tables/paste_contexts.h"

#include <utility>

#include "framework/frames/frame_stack.h"
#include "framework/host_paragraph.h"
#include "framework/importer.h"
#include "platform/host/properties/cell.h"

namespace inlet {
namespace {

using lum::NPropertyBagRef;

/// The row that follows pasted rows cannot continue a merge from the rows that were above it.
void RestartMerges(NTxStoryContext& story) {
  HostParagraph host(story.GetTextStory(), story.GetAbsolutePosition() - 1);
  const uint32_t depth = host.GetTableDepth();
  if (depth == 0 || !host.Next() || !host.SeekRowEnd(depth)) return;

  NCellProps* cells = host.GetBag().Get(table::kCells);
  if (!cells) cells = host.GetBag().GetParentBag().Get(table::kCells);
  for (size_t i = 0; cells && i < cells->Count(); ++i) {
    NPropertyBagRef bag = cells->GetBag(i);
    if (bag.Get(cell::kVerticalMerge) != cell::VerticalMerge::Continue) continue;
    bag.Set(cell::kVerticalMerge, cell::VerticalMerge::Restart);
    cells->SetBag(i, bag);
  }
}

// Walks back to the previous row's end or to a shallower paragraph, passing over deeper tables.
// The starting paragraph is not counted: with two cell ends before it the result is 2, the
// zero-based column of its cell.
size_t CountCellsBefore(HostParagraph host) {
  const uint32_t depth = host.GetTableDepth();
  size_t count = 0;
  while (host.Previous() && host.GetTableDepth() >= depth) {
    if (host.GetTableDepth() != depth) continue;
    if (host.EndsRow()) break;
    count += host.EndsCell();
  }
  return count;
}

/// Moves to the second paragraph at `depth` that ends a cell, or to the row's end if that comes
/// first, and gives that paragraph's range.
std::optional<TextRange> SeekSecondCellEnd(HostParagraph& host, uint32_t depth) {
  // The host stays on the paragraph found, so a search that goes on from there counts the same
  // cell end again. A `continue` still advances, as it jumps to the loop's condition.
  int cellEnds = 0;
  do {
    if (host.GetTableDepth() != depth) continue;
    if (host.EndsRow() || (host.EndsCell() && ++cellEnds == 2)) return host.GetRange();
  } while (host.Next());
  return std::nullopt;
}

// With cell ends in paragraphs that start at 10, 20 and 30, the first search stops at 20; the
// second counts 20 as its first and stops at 30, which gives start 20 and length 10. If the first
// stops at the row's end, so does the second, and the length is 0.
TextRange FindRangeToUpdate(HostParagraph host, uint32_t depth) {
  const auto first = SeekSecondCellEnd(host, depth);
  const auto second = first ? SeekSecondCellEnd(host, depth) : std::nullopt;
  return second ? TextRange{first->start, second->start - first->start} : TextRange{kNoPosition, 0};
}

void CopyIntoHostCell(const NPropertyBagRef& source, NCellProps& cells, size_t column) {
  constexpr PropertyId kCopied[] = {cell::kDiagonalCount.id, cell::kDiagonals.id,
                                    cell::kVerticalAlignment.id, cell::kTextDirection.id};
  NPropertyBagRef bag = cells.GetBag(column);
  if (!bag) return;
  for (const PropertyId id : kCopied) bag.SetProperty(id, source.GetPropertyWithStyleChain(id));
  cells.SetBag(column, bag);
}

}  // namespace

void NTxPasteRowParaContext::OnTableStart(NTxStoryContext& story, const NPropertyBagRef& tableBag) {
  // Popped once only: tables nested in the first one or following it keep their level.
  if (std::exchange(m_isFirstTable, false)) story.GetParaFrameStack().PopTable();
  NTxBaseParaContext::OnTableStart(story, tableBag);
}

void NTxPasteRowParaContext::OnTableEnd(NTxStoryContext& story) {
  if (m_importer.GetImportMode().IsModeClass01Or04()) RestartMerges(story);
  NTxBaseParaContext::OnTableEnd(story);
}

void NTxInsertCellsParaContext::OnTableStart(NTxStoryContext& story,
                                             const NPropertyBagRef& tableBag) {
  // JoinsHostRow reads both depths, so they are set before it is asked.
  if (++m_depth == 1) {
    m_position = story.GetAbsolutePosition();
    HostParagraph host(story.GetTextStory(), m_position);
    m_hostDepth = host.GetTableDepth();
    if (JoinsHostRow()) m_column = CountCellsBefore(std::move(host));
  }
  if (!JoinsHostRow()) NTxBaseParaContext::OnTableStart(story, tableBag);
}

void NTxInsertCellsParaContext::OnTableEnd(NTxStoryContext& story) {
  if (!JoinsHostRow()) NTxBaseParaContext::OnTableEnd(story);
  // Lowered last, so that a table's end takes the same branch as its start.
  --m_depth;
}

void NTxInsertCellsParaContext::OnRowStart(NTxStoryContext& story, const NPropertyBagRef& rowBag) {
  if (!JoinsHostRow()) return NTxBaseParaContext::OnRowStart(story, rowBag);
  ++m_rowCount;
  if (!IsLeadingRow()) return;
  HostParagraph host(story.GetTextStory(), m_position);
  m_hostRowBag = host.SeekRowEnd(m_hostDepth) ? host.GetBag() : NPropertyBagRef();
}

void NTxInsertCellsParaContext::OnRowEnd(NTxStoryContext& story, NTxPendingParagraph& rowEnd) {
  if (!JoinsHostRow()) return NTxBaseParaContext::OnRowEnd(story, rowEnd);
  if (!IsLeadingRow() || !m_firstCellBag) return;
  INTxTextStory& text = story.GetTextStory();
  text.UpdateRange(FindRangeToUpdate(HostParagraph(text, m_position), m_hostDepth));
  if (NCellProps* cells = m_hostRowBag.Get(table::kCells)) {
    CopyIntoHostCell(m_firstCellBag, *cells, m_column);
  }
  // Emptied so that OnCellStart, which fills it only when empty, takes the next row's first cell.
  m_firstCellBag = {};
}

void NTxInsertCellsParaContext::OnCellStart(NTxStoryContext& story, NPropertyBagRef cellBag) {
  if (!JoinsHostRow()) return NTxBaseParaContext::OnCellStart(story, std::move(cellBag));
  if (!m_firstCellBag) m_firstCellBag = std::move(cellBag);
}

}  // namespace inlet
