// Positions that follow insertions of single characters, at a logarithmic cost for each.
#pragma once

#include <vector>

#include "platform/host/text.h"

namespace inlet {

/// An insertion moves every position at or after it, so the positions keep their order. The moves
/// are therefore counted by rank, in a binary indexed tree.
class ShiftedPositions {
 public:
  explicit ShiftedPositions(std::vector<Position> originals);

  /// Where one of the original positions is now.
  Position Current(Position original) const;
  /// Makes room for one character at a current position.
  void ShiftRanges(Position position);

 private:
  Position CurrentAtRank(size_t rank) const;

  std::vector<Position> m_originals;  // ascending
  std::vector<int32_t> m_moves;
};

}  // namespace inlet
