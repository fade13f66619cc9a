// The ranges whose start has been seen and whose end has not.
#pragma once

#include <map>
#include <optional>

#include "platform/host/text.h"

namespace inlet {

/// An end closes the earliest open range that has its id and its story.
template <class Value>
class OpenRanges {
 public:
  void Open(StoryKind story, WStr id, Value value) {
    m_ranges.emplace(Key{story, std::move(id)}, std::move(value));
  }

  std::optional<Value> Close(StoryKind story, WStr id) {
    const Key key{story, std::move(id)};
    const auto earliest = m_ranges.lower_bound(key);
    if (earliest == m_ranges.end() || earliest->first != key) return std::nullopt;
    return std::move(m_ranges.extract(earliest).mapped());
  }

 private:
  using Key = std::pair<StoryKind, WStr>;

  std::multimap<Key, Value> m_ranges;
};

}  // namespace inlet
