/*
 * Splits a table row into its cells and cuts a range down to run from one column's cell in its
 * first row to another's in its last. FindCell gets a cell through FindRow, which keeps each row
 * it has split for later ranges.
 */
#include "content/ranges/column_clipper.h"

#include <algorithm>

#include "framework/host_paragraph.h"

namespace inlet {
namespace {

std::vector<TextRange> CollectRowCells(INTxTextStory& text, TextRange row, uint32_t depth) {
  std::vector<TextRange> cells;
  Position cellStart = row.start;
  HostParagraph paragraph(text, row.start);
  do {
    const auto range = paragraph.GetRange();
    if (!range) break;
    if (range->End() >= row.End()) {
      cells.push_back(*range);
      return cells;
    }
    // Cells of nested tables have another depth, so their text stays within the outer cell.
    if (paragraph.EndsCell() && paragraph.GetTableDepth() == depth) {
      cells.push_back({cellStart, range->End() - cellStart});
      cellStart = range->End();
    }
  } while (paragraph.Next());
  return {};
}

}  // namespace

TextRange ColumnClipper::ClipRangeToColumns(TextRange range, NTxDocxExceptionStart::Columns columns,
                                            uint32_t depth) {
  // An end right after a row belongs to that row.
  const Position inLastRow = range.End() - (IsRowEndBefore(m_text, range.End()) ? 1 : 0);
  const auto first = FindCell(range.start, depth, columns.first);
  const auto last = FindCell(inLastRow, depth, columns.last);
  if (!first || !last) return range;

  // For a range from 10 to 50, a first cell from 20 and a last cell up to 40 give start 20 and
  // length 20. If the last cell ends before the start, the length is 0.
  const Position start = std::max(range.start, first->start);
  return {start, std::max(0, std::min(range.End(), last->End()) - start)};
}

std::optional<TextRange> ColumnClipper::FindCell(Position position, uint32_t depth,
                                                 int32_t column) {
  const Cells* cells = FindRow(position, depth);
  if (!cells || column < 0 || column >= std::ssize(*cells)) return std::nullopt;
  return (*cells)[column];
}

const ColumnClipper::Cells* ColumnClipper::FindRow(Position position, uint32_t depth) {
  // Keys hold the exclusive end of a row, so the first key above the position is the only
  // candidate. With rows ending at 20 and 35, position 20 finds the second; the check of the start
  // rejects a row further on.
  if (const auto known = m_rows.upper_bound({depth, position});
      known != m_rows.end() && known->first.first == depth &&
      known->second.front().start <= position) {
    return &known->second;
  }

  const HostParagraph paragraph(m_text, position);
  if (depth == 0 || !paragraph.IsInTable() || paragraph.GetTableDepth() < depth) return nullptr;
  const auto row = FindRowRange(m_text, position, depth);
  Cells cells = row ? CollectRowCells(m_text, *row, depth) : Cells();
  if (cells.empty()) return nullptr;
  return &(m_rows[{depth, row->End()}] = std::move(cells));
}

}  // namespace inlet
