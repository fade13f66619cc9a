#include "content/ranges/comment_manager.h"

namespace inlet {

void NTxDocxCommentManager::OnStart(NTxDocxCommentRangeStart marker, Position position) {
  m_openStarts.insert_or_assign(std::move(marker.id), position);
}

void NTxDocxCommentManager::OnEnd(NTxDocxCommentRangeEnd marker, Position position) {
  const auto start = m_openStarts.extract(marker.id);
  if (!start) return;
  m_ranges.emplace(std::move(marker.id), TextRange{start.mapped(), position - start.mapped()});
}

void NTxDocxCommentManager::AddReference(const NTxCommentRecord& record, Position position,
                                         lum::NPropertyBagRef bag) {
  m_references.push_back({&record, position, std::move(bag)});
}

std::optional<TextRange> NTxDocxCommentManager::TakeRange(const WStr& id, Position position) {
  ShiftedPositions& positions = GetPositions();
  const auto earliest = m_ranges.lower_bound(id);
  if (earliest == m_ranges.end() || earliest->first != id) {
    positions.ShiftRanges(position);
    return std::nullopt;
  }
  const Position start = positions.Current(earliest->second.start);
  const Position mark = positions.Current(earliest->second.End());
  m_ranges.erase(earliest);
  positions.ShiftRanges(mark);
  return TextRange{start, mark + 1 - start};
}

ShiftedPositions& NTxDocxCommentManager::GetPositions() {
  if (m_positions) return *m_positions;
  std::vector<Position> ends;
  ends.reserve(2 * m_ranges.size());
  for (const auto& [id, range] : m_ranges) ends.insert(ends.end(), {range.start, range.End()});
  return m_positions.emplace(std::move(ends));
}

}  // namespace inlet
