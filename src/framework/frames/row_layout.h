// Gathers the cells of a table's current row, and composes from them the bag of its last mark.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/host/atoms.h"
#include "platform/host/properties/paragraph.h"

namespace inlet {

class NTxRowLayout {
 public:
  /// `tableBag` holds the place of a floating table, and may be null. `nesting` is the word that
  /// the row's paragraphs carry.
  NTxRowLayout(lum::NPropertyBagRef tableBag, uint32_t nesting)
      : m_tableBag(std::move(tableBag)), m_nesting(nesting) {}

  const lum::NPropertyBagRef& GetTableBag() const { return m_tableBag; }
  bool HasOpenRow() const { return static_cast<bool>(m_rowBag); }

  void BeginRow(lum::NPropertyBagRef rowBag);
  /// `formerBag` is null for a cell without a tracked change.
  void AddCell(const lum::NPropertyBagRef& cellBag, const lum::NPropertyBagRef& formerBag);
  /// With `keepsPreferredWidths` the host lays the row out again; else the edges settle it.
  lum::NPropertyBagRef EndRow(lum::INDataLayer& layer, bool keepsPreferredWidths);

 private:
  /// The row as it is, or as it was before the tracked changes.
  struct Version {
    void AddCell(const lum::NPropertyBagRef& cellBag);
    /// Makes `bag` the row's last mark, with what `tableBag` holds.
    void Complete(lum::NPropertyBagRef& bag, const lum::NPropertyBagRef& tableBag, uint32_t nesting,
                  lum::INDataLayer& layer, bool keepsPreferredWidths);
    std::shared_ptr<const NCellProps::Bags> TakeCells();

    // A row mostly has the cells of the one before, and shares their list. Its own list starts
    // only at its first cell that differs.
    std::shared_ptr<const NCellProps::Bags> lastCells;
    NCellProps::Bags cells;
    size_t cellCount = 0;
    std::vector<int32_t> edges;
    /// The left edge of the row's first cell.
    int32_t StartEdge(const lum::NPropertyBagRef& firstRow, const lum::NPropertyBagRef& rowBag,
                      uint32_t depth);

    // Every row is indented as the first one is.
    lum::NPropertyBagRef firstRowBag;
    lum::NPropertyBagRef firstCellBag;
    std::optional<int64_t> tableStart;  // from those two, once the first row has a cell
    lum::NPropertyBagRef lastRowEnd;
    // What the last row end was made of: a row with the same bag and edges ends the same.
    lum::NPropertyBagRef lastRowBag;  // null when no other row can bring it
    std::vector<int32_t> lastEdges;
  };

  void AddStartEdges();
  uint32_t Depth() const { return m_nesting & paragraph::kTableDepthMask; }

  lum::NPropertyBagRef m_tableBag;
  lum::NPropertyBagRef m_rowBag;
  uint32_t m_nesting;
  bool m_isFirstRow = true;
  bool m_hasFormer = false;
  Version m_present;
  Version m_former;
};

}  // namespace inlet
