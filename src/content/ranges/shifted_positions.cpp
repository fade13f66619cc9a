/*
 * Keeps sorted positions up to date under insertions by adding to each original the moves counted
 * for its rank.
 */
#include "content/ranges/shifted_positions.h"

#include <algorithm>

namespace inlet {

ShiftedPositions::ShiftedPositions(std::vector<Position> originals)
    : m_originals(std::move(originals)), m_moves(m_originals.size()) {
  std::sort(m_originals.begin(), m_originals.end());
}

Position ShiftedPositions::Current(Position original) const {
  // Equal originals share the lowest rank, which is enough as they move together. The position
  // must be one of the originals.
  const auto found = std::lower_bound(m_originals.begin(), m_originals.end(), original);
  return CurrentAtRank(static_cast<size_t>(found - m_originals.begin()));
}

void ShiftedPositions::ShiftRanges(Position position) {
  const auto staysPut = [&](const Position& original) {
    return CurrentAtRank(static_cast<size_t>(&original - m_originals.data())) < position;
  };
  const auto firstMoved = std::partition_point(m_originals.begin(), m_originals.end(), staysPut);
  // With 8 positions, a move from rank 2 on is counted at 2, 3 and 7; rank 5 then reads 5 and 3
  // and so finds it once.
  for (auto i = static_cast<size_t>(firstMoved - m_originals.begin()); i < m_moves.size();
       i |= i + 1) {
    ++m_moves[i];
  }
}

Position ShiftedPositions::CurrentAtRank(size_t rank) const {
  Position position = m_originals[rank];
  for (size_t count = rank + 1; count > 0; count &= count - 1) position += m_moves[count - 1];
  return position;
}

}  // namespace inlet
