// Narrows ranges over the rows of finished tables to some of their columns.
#pragma once

#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "content/ranges/markers.h"

namespace inlet {

/// Each row is read from the host once, however many ranges touch it, so the text must not change
/// while a clipper lives.
class ColumnClipper {
 public:
  explicit ColumnClipper(INTxTextStory& text) : m_text(text) {}

  /// Makes no text editable that `range` does not cover. The result is `range` itself when the rows
  /// at its ends, in the table at `depth`, lack the columns.
  TextRange ClipRangeToColumns(TextRange range, NTxDocxExceptionStart::Columns columns,
                               uint32_t depth);

 private:
  /// The row's end mark counts as its last cell.
  using Cells = std::vector<TextRange>;

  std::optional<TextRange> FindCell(Position position, uint32_t depth, int32_t column);
  const Cells* FindRow(Position position, uint32_t depth);

  INTxTextStory& m_text;
  std::map<std::pair<uint32_t, Position>, Cells> m_rows;  // by their depth and their end
};

}  // namespace inlet
