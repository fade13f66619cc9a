// The host shapes that were made for each VML id. A document names most of its shapes, and looks
// only a few of them up, near its end: so the shapes are only listed as they are made, and the
// list is indexed at the first lookup after it grew.
#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/host/shape.h"

namespace inlet {

class NTxVmlShapeIds {
 public:
  void Add(WStrView id, INTxHostShape& shape);

  /// The first shape made for the id that `accepts` takes, or null.
  template <class Accept>
  INTxHostShape* Find(WStrView id, Accept accepts) const {
    for (uint32_t at = FirstOf(id); at != kNone; at = m_entries[at].next) {
      if (accepts(*m_entries[at].shape)) return m_entries[at].shape;
    }
    return nullptr;
  }
  INTxHostShape* FindFirst(WStrView id) const {
    return Find(id, [](const INTxHostShape&) { return true; });
  }

 private:
  static constexpr uint32_t kNone = UINT32_MAX;

  struct Entry {
    std::string id;  // UTF-8, which holds the usual ids without a block of its own
    INTxHostShape* shape;
    mutable uint32_t next = kNone;  // the next entry of the same id, once indexed
  };
  struct Chain {
    uint32_t first;
    uint32_t last;
  };

  uint32_t FirstOf(WStrView id) const;

  std::deque<Entry> m_entries;  // in the order made; a deque keeps the ids where they are
  mutable std::unordered_map<std::string_view, Chain> m_chains;
  mutable size_t m_indexed = 0;  // the entries that `m_chains` holds
};

}  // namespace inlet
