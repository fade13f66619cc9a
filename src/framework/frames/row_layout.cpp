/*
 * Turns the rows of a table, one after another, into the bags of their last marks. Each row goes
 * through BeginRow, an AddCell for each cell, and EndRow, which also closes it. The present row
 * and, where there is one, the row before a tracked change are built side by side, and the second
 * ends up as the parent bag of the first. Both remember their last row, so that equal rows can
 * share lists and bags.
 */
#include "framework/frames/row_layout.h"

#include <utility>

#include "framework/frames/cell_edges.h"
#include "platform/host/properties/cell.h"
#include "platform/os/saturate.h"

namespace inlet {

using lum::NPropertyBagRef;

void NTxRowLayout::BeginRow(NPropertyBagRef rowBag) {
  m_rowBag = std::move(rowBag);
  const NPropertyBagRef formerRowBag = m_rowBag.GetParentBag();
  if (m_isFirstRow) {
    m_present.firstRowBag = m_rowBag;
    m_former.firstRowBag = formerRowBag;
  }
  // Only a row end with a parent bag has a place for former cells.
  m_hasFormer = formerRowBag || m_tableBag.GetParentBag();
}

void NTxRowLayout::AddCell(const NPropertyBagRef& cellBag, const NPropertyBagRef& formerBag) {
  // Complete clears the edges, so empty ones mean the first cell of a row. The start edge goes in
  // before any cell, which gives a row of n cells n + 1 edges.
  if (m_present.edges.empty()) {
    if (m_isFirstRow) {
      m_present.firstCellBag = cellBag;
      m_former.firstCellBag = formerBag ? formerBag : cellBag;
    }
    AddStartEdges();
  }
  m_present.AddCell(cellBag);
  if (m_hasFormer) m_former.AddCell(formerBag ? formerBag : cellBag);
}

NPropertyBagRef NTxRowLayout::EndRow(lum::INDataLayer& layer, bool keepsPreferredWidths) {
  NPropertyBagRef bag = std::exchange(m_rowBag, {});
  // Fetched before Complete, which replaces `bag` with the shared row end.
  NPropertyBagRef former = bag.GetParentBag();
  const NPropertyBagRef formerTableBag = m_tableBag.GetParentBag();
  m_isFirstRow = false;

  m_present.Complete(bag, m_tableBag, m_nesting, layer, keepsPreferredWidths);
  if (!m_hasFormer) return bag;

  // `m_hasFormer` says that the row or the table has a parent bag, so one of the two is there to
  // take the former cells.
  if (!former) former = formerTableBag;
  m_former.Complete(former, formerTableBag ? formerTableBag : m_tableBag, m_nesting, layer,
                    keepsPreferredWidths);
  bag.SetParentBag(former);
  return bag;
}

void NTxRowLayout::AddStartEdges() {
  m_present.edges.push_back(m_present.StartEdge(m_present.firstRowBag, m_rowBag, Depth()));
  if (!m_hasFormer) return;
  const NPropertyBagRef& firstRow =
      m_former.firstRowBag ? m_former.firstRowBag : m_present.firstRowBag;
  m_former.edges.push_back(m_former.StartEdge(firstRow, m_rowBag.GetParentBag(), Depth()));
}

int32_t NTxRowLayout::Version::StartEdge(const NPropertyBagRef& firstRow,
                                         const NPropertyBagRef& rowBag, uint32_t depth) {
  // Worked out once and kept for all rows. If the table starts at -108, a later row that leaves
  // 500 before its cells starts at 392.
  if (!tableStart) tableStart = GetTableStart(firstRow, firstCellBag, depth);
  return GetStartEdge(*tableStart, rowBag);
}

void NTxRowLayout::Version::AddCell(const NPropertyBagRef& cellBag) {
  // While `cells` is empty, the row has matched the last one so far and is only counted. Cells
  // match when they are the same bag, not merely equal ones. After a row A B C, a row A B D counts
  // two cells, then copies A and B into a list of its own and adds D.
  const bool isAsInLastRow = cells.empty() && lastCells && cellCount < lastCells->size() &&
                             (*lastCells)[cellCount].Bag() == cellBag.Bag();
  if (!isAsInLastRow) {
    if (cells.empty() && lastCells) {
      cells.assign(lastCells->begin(), lastCells->begin() + static_cast<ptrdiff_t>(cellCount));
    }
    cells.push_back(cellBag);
  }
  ++cellCount;
  edges.push_back(Saturate<int32_t>(int64_t{edges.back()} + cellBag.Get(cell::kGridWidth)));
}

void NTxRowLayout::Version::Complete(NPropertyBagRef& bag, const NPropertyBagRef& tableBag,
                                     uint32_t nesting, lum::INDataLayer& layer,
                                     bool keepsPreferredWidths) {
  if (bag.Bag() != lastRowBag.Bag() || edges != lastEdges) {
    // Only a bag that others hold too can come again; holding one of its own would cost a copy.
    lastRowBag = bag.IsShared() ? bag : NPropertyBagRef();
    // Saved before FixZeroWidths changes them, because the next row is compared by its edges as
    // gathered.
    lastEdges = edges;
    CopyPropertiesExceptParent(tableBag, bag);
    if (!edges.empty()) {
      FixZeroWidths(edges, TwipsOf(bag.Get(table::kWidth)));
      if (!keepsPreferredWidths) {
        bag.Set(table::kWidth, ToWidthValue(int64_t{edges.back()} - edges.front()));
      }
      bag.Set(table::kCellEdges, edges);
    }
    bag.Set(paragraph::kEndKind, paragraph::EndKind::Row);
    if (!keepsPreferredWidths) {
      bag.Remove(table::kAutoLayout);
      bag.Remove(table::kWidthAfter);
      bag.Remove(table::kWidthBefore);
    }
    bag.Remove(table::kIndent);
    // The mark gets its nesting when it is written; given here, the rows share it with the rest.
    bag.Set(paragraph::kNesting, nesting);

    // Most rows differ from the one before only in their atom, and can share all else with it.
    if (!bag.HasSameValues(lastRowEnd)) lastRowEnd = bag;
  }
  bag = lastRowEnd;
  // The cells go into `bag` alone. In `lastRowEnd` they would make rows that differ only in their
  // cells look different to `HasSameValues`.
  bag.Set(table::kCells, MakeCom<NCellProps>(layer, TakeCells()).Get());
  edges.clear();
}

std::shared_ptr<const NCellProps::Bags> NTxRowLayout::Version::TakeCells() {
  const size_t count = std::exchange(cellCount, 0);
  // The count matters too: after A B C, a row A B has matched throughout but needs a shorter list
  // of its own.
  if (cells.empty() && lastCells && count == lastCells->size()) return lastCells;
  if (cells.empty() && lastCells) {
    cells.assign(lastCells->begin(), lastCells->begin() + static_cast<ptrdiff_t>(count));
  }
  lastCells = std::make_shared<const NCellProps::Bags>(std::exchange(cells, {}));
  return lastCells;
}

}  // namespace inlet
