// Values by the ids of a part's notes or comments, the first of each id kept. A reference mostly
// names the entry after the one named before, and ids mostly rise as numbers, so neither needs a
// hash of every id.
#pragma once

#include <algorithm>
#include <deque>
#include <optional>
#include <unordered_map>

#include "platform/os/text.h"

namespace inlet {

/// By length first, so that numbers rise as their values do.
inline bool IdPrecedes(WStrView a, WStrView b) {
  return a.size() != b.size() ? a.size() < b.size() : a < b;
}

template <class Value>
class NTxIdTable {
 public:
  /// A new entry's value, which stays where it is; null when the id is taken.
  Value* Add(const WStr& id) {
    // Only an id that rises above all before it is known to be new without the index.
    if (m_isRising && !m_entries.empty() && !IdPrecedes(m_entries.back().id, id)) IndexAll();
    Entry& entry = m_entries.emplace_back(Entry{id, {}});
    if (!m_isRising && !m_indexes.try_emplace(entry.id, m_entries.size() - 1).second) {
      m_entries.pop_back();
      return nullptr;
    }
    return &entry.value;
  }

  /// Null when no entry has the id.
  Value* Find(const WStr& id) {
    const bool isNext = m_next < m_entries.size() && m_entries[m_next].id == id;
    const auto index = isNext ? m_next : IndexOf(id);
    if (!index) return nullptr;
    m_next = *index + 1;
    return &m_entries[*index].value;
  }

 private:
  struct Entry {
    WStr id;
    Value value;
  };

  void IndexAll() {
    m_isRising = false;
    for (size_t index = 0; index < m_entries.size(); ++index) {
      m_indexes.emplace(m_entries[index].id, index);
    }
  }

  std::optional<size_t> IndexOf(const WStr& id) const {
    if (!m_isRising) {
      const auto found = m_indexes.find(id);
      return found == m_indexes.end() ? std::nullopt : std::optional(found->second);
    }
    const auto found = std::ranges::lower_bound(m_entries, WStrView(id), IdPrecedes, &Entry::id);
    if (found == m_entries.end() || found->id != id) return std::nullopt;
    return static_cast<size_t>(found - m_entries.begin());
  }

  std::deque<Entry> m_entries;  // in the order in which they were added
  /// While the ids rise, a search finds them; after that, this index.
  bool m_isRising = true;
  std::unordered_map<WStrView, size_t> m_indexes;
  size_t m_next = 0;  // the entry after the one that was found last
};

}  // namespace inlet
