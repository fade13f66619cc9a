// A list of items made for every paragraph or run, which mostly holds one.
#pragma once

#include <cstddef>
#include <optional>
#include <utility>

#include "platform/os/recycled.h"

namespace inlet {

/// Keeps its first item in itself, so that only the others take room of their own.
template <class T>
class FirstInline {
 public:
  template <class... Args>
  T& Add(Args&&... args) {
    if (!m_first) return m_first.emplace(std::forward<Args>(args)...);
    return m_others.emplace_back(std::forward<Args>(args)...);
  }
  /// Makes room for at least that many items in all.
  void Reserve(size_t count) {
    if (count > 1) m_others.reserve(count - 1);
  }
  bool HasRoomForOthers() const { return m_others.capacity() != 0; }

  bool IsEmpty() const { return !m_first; }
  size_t Size() const { return m_first ? m_others.size() + 1 : 0; }
  /// The item at `index`, which must be less than the size.
  T& operator[](size_t index) { return index == 0 ? *m_first : m_others[index - 1]; }
  const T& operator[](size_t index) const { return index == 0 ? *m_first : m_others[index - 1]; }
  template <class Visit>
  void ForEach(Visit visit) {
    if (!m_first) return;
    visit(*m_first);
    for (T& item : m_others) visit(item);
  }

 private:
  // In this order, the items are destroyed in theirs.
  RecycledVector<T> m_others;
  std::optional<T> m_first;
};

}  // namespace inlet
