// A table with its rows and cells.
#pragma once

#include <algorithm>

#include "platform/lum/wml/content_reader.h"
#include "platform/lum/wml/properties/paragraph_pr.h"
#include "platform/lum/wml/table/table_pr.h"

namespace inlet::wml {

/// The columns over which a table's cells are laid out.
class TableGrid {
 public:
  void AddColumn(int32_t width) { m_ends.push_back(Offset(TableGridCount()) + width); }
  size_t TableGridCount() const { return m_ends.size(); }

  /// The width of `count` columns in twips. Those past the grid's end are 0 wide.
  int64_t Width(size_t first, size_t count) const { return Offset(first + count) - Offset(first); }

 private:
  int64_t Offset(size_t column) const {
    column = std::min(column, m_ends.size());
    return column == 0 ? 0 : m_ends[column - 1];
  }

  std::vector<int64_t> m_ends;
};

struct WmlTable : WmlContentItem {
  WmlTable() : WmlContentItem(ContentKind::Table) {}

  /// The grid before a tracked change, else the present one.
  const TableGrid& FormerGrid() const { return formerGrid ? *formerGrid : grid; }

  std::unique_ptr<TablePr> properties;
  TableGrid grid;
  std::unique_ptr<TableGrid> formerGrid;
  WmlContents contents;
};

struct WmlTableRow : WmlContentItem {
  WmlTableRow() : WmlContentItem(ContentKind::Row) {}

  std::unique_ptr<TblRowPr> properties;
  WmlContents contents;
};

struct WmlTableCell : WmlContentItem {
  WmlTableCell() : WmlContentItem(ContentKind::Cell) {}

  /// Never null. Cells with the same markup share one model.
  std::shared_ptr<const TblCellPr> properties;
  /// Begins with the blocks that some producers leave inside w:tcBorders.
  WmlContents contents;
};

/// A w:pPr that stands directly in a cell and formats the next paragraph.
struct WmlCellParagraphPr : WmlContentItem {
  WmlCellParagraphPr() : WmlContentItem(ContentKind::ParagraphProperties) {}

  std::unique_ptr<ParagraphPr> properties;
};

std::unique_ptr<WmlTable> ReadTable(const xml::Element& element, const lum::Part& part);
/// Adds one child of w:tbl to the table, so that a long table need not be one tree of elements.
void ReadTableChild(const xml::Element& child, const lum::Part& part, WmlTable& table);
std::unique_ptr<WmlTableRow> ReadTableRow(const xml::Element& element, const lum::Part& part);
std::unique_ptr<WmlTableCell> ReadTableCell(const xml::Element& element, const lum::Part& part);

}  // namespace inlet::wml
