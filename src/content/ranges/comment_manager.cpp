/*
 * Pairs comment range marks by id alone and, once the text is finished, hands out the ranges while
 * it tracks how the comment marks move them. TakeRange builds the table of positions on its first
 * call, so all ranges and references must be collected by then. Each call makes room for one mark
 * at the end of what it returns.
 */
#include "content/ranges/comment_manager.h"

namespace inlet {

void NTxDocxCommentManager::OnStart(NTxDocxCommentRangeStart marker, Position position) {
  // A second start with the same id replaces one that is still open.
  m_openStarts.insert_or_assign(std::move(marker.id), position);
}

void NTxDocxCommentManager::OnEnd(NTxDocxCommentRangeEnd marker, Position position) {
  const auto start = m_openStarts.extract(marker.id);
  if (!start) return;
  m_ranges.push_back({std::move(marker.id), {start.mapped(), position - start.mapped()}});
}

void NTxDocxCommentManager::AddReference(const NTxCommentRecord& record, Position position,
                                         lum::NPropertyBagRef bag) {
  m_references.push_back({&record, position, std::move(bag)});
}

TextRange NTxDocxCommentManager::TakeRange(const WStr& id, Position reference) {
  ShiftedPositions& positions = GetPositions();
  TextRange original{reference, 0};
  if (const auto earliest = FindEarliest(id)) {
    m_ranges[*earliest].isTaken = true;
    original = m_ranges[*earliest].range;
  }
  const Position start = positions.Current(original.start);
  const Position mark = positions.Current(original.End());
  // With no earlier marks, a range from 10 to 15 gives start 10 and mark 15; the result has length
  // 6, and a range that started at 15 now starts at 16.
  positions.ShiftRanges(mark);
  return {start, mark + 1 - start};
}

std::optional<size_t> NTxDocxCommentManager::FindEarliest(const WStr& id) {
  while (m_firstLeft < m_ranges.size() && m_ranges[m_firstLeft].isTaken) ++m_firstLeft;
  if (m_firstLeft < m_ranges.size() && m_ranges[m_firstLeft].id == id) return m_firstLeft;

  // The keys are views of the ids in m_ranges, so that list must not change once the map exists.
  if (!m_ids) {
    m_ids.emplace();
    for (size_t index = 0; index < m_ranges.size(); ++index) {
      (*m_ids)[m_ranges[index].id].indexes.push_back(index);
    }
  }
  const auto found = m_ids->find(id);
  if (found == m_ids->end()) return std::nullopt;
  auto& [indexes, taken] = found->second;
  while (taken < indexes.size() && m_ranges[indexes[taken]].isTaken) ++taken;
  if (taken == indexes.size()) return std::nullopt;
  return indexes[taken];
}

ShiftedPositions& NTxDocxCommentManager::GetPositions() {
  if (m_positions) return *m_positions;
  std::vector<Position> originals;
  originals.reserve(2 * m_ranges.size() + m_references.size());
  for (const CommentRange& commented : m_ranges) {
    originals.insert(originals.end(), {commented.range.start, commented.range.End()});
  }
  for (const NTxCommentReference& reference : m_references) originals.push_back(reference.position);
  return m_positions.emplace(std::move(originals));
}

}  // namespace inlet
