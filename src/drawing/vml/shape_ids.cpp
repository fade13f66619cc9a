/*
 * Indexes the listed shapes by id at lookup, chaining those that share an id in the order they
 * were added.
 */
#include "drawing/vml/shape_ids.h"

namespace inlet {

void NTxVmlShapeIds::Add(WStrView id, INTxHostShape& shape) {
  m_entries.push_back({ToUtf8(id), &shape});
}

uint32_t NTxVmlShapeIds::FirstOf(WStrView id) const {
  for (; m_indexed < m_entries.size(); ++m_indexed) {
    const auto at = static_cast<uint32_t>(m_indexed);
    const auto [found, isNew] = m_chains.try_emplace(m_entries[at].id, Chain{at, at});
    if (isNew) continue;
    // With entries 0 and 3 under one id, entry 0 gets 3 as its next and the chain's last becomes
    // 3.
    m_entries[found->second.last].next = at;
    found->second.last = at;
  }
  const auto found = m_chains.find(ToUtf8(id));
  return found == m_chains.end() ? kNone : found->second.first;
}

}  // namespace inlet
