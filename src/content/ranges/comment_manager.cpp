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

TextRange NTxDocxCommentManager::TakeRange(const WStr& id, Position reference) {
  ShiftedPositions& positions = GetPositions();
  TextRange original{reference, 0};
  if (const auto earliest = m_ranges.lower_bound(id);
      earliest != m_ranges.end() && earliest->first == id) {
    original = m_ranges.extract(earliest).mapped();
  }
  const Position start = positions.Current(original.start);
  const Position mark = positions.Current(original.End());
  positions.ShiftRanges(mark);
  return {start, mark + 1 - start};
}

ShiftedPositions& NTxDocxCommentManager::GetPositions() {
  if (m_positions) return *m_positions;
  std::vector<Position> originals;
  originals.reserve(2 * m_ranges.size() + m_references.size());
  for (const auto& [id, range] : m_ranges) {
    originals.insert(originals.end(), {range.start, range.End()});
  }
  for (const NTxCommentReference& reference : m_references) originals.push_back(reference.position);
  return m_positions.emplace(std::move(originals));
}

}  // namespace inlet
