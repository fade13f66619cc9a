// Values under unique names, in the order in which the names first came.
#pragma once

#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/os/text.h"

namespace inlet::host {

template <class T>
class NamedList {
 public:
  void Set(WStrView name, T value) {
    const auto [place, isNew] = m_indexes.try_emplace(WStr(name), m_items.size());
    if (isNew) m_items.emplace_back(name, T());
    m_items[place->second].second = std::move(value);
  }

  bool Has(WStrView name) const { return m_indexes.contains(WStr(name)); }

  auto begin() const { return m_items.begin(); }
  auto end() const { return m_items.end(); }

 private:
  std::vector<std::pair<WStr, T>> m_items;
  std::unordered_map<WStr, size_t> m_indexes;
};

}  // namespace inlet::host
