// A sequence in which an edit costs only as much as it lies away from the last one.
#pragma once

#include <algorithm>
#include <vector>

namespace inlet::host {

template <class T>
class GapVector {
 public:
  size_t Size() const { return m_before.size() + m_after.size(); }
  const T& operator[](size_t index) const {
    return index < m_before.size() ? m_before[index] : m_after[Size() - 1 - index];
  }

  /// The index of the first item for which `isEarlier` is false; it is true of all before that.
  template <class Predicate>
  size_t PartitionPoint(Predicate isEarlier) const {
    if (!m_before.empty() && !isEarlier(m_before.back())) {
      return std::ranges::partition_point(m_before, isEarlier) - m_before.begin();
    }
    const auto found = std::partition_point(m_after.rbegin(), m_after.rend(), isEarlier);
    return m_before.size() + (found - m_after.rbegin());
  }

  const T& Insert(size_t index, T item) {
    MoveGap(index);
    return m_before.emplace_back(std::move(item));
  }

  void Erase(size_t index) {
    MoveGap(index + 1);
    m_before.pop_back();
  }

  std::vector<T> ToVector() const {
    std::vector<T> items = m_before;
    items.insert(items.end(), m_after.rbegin(), m_after.rend());
    return items;
  }

 private:
  void MoveGap(size_t index) {
    const auto pass = [](std::vector<T>& from, std::vector<T>& to) {
      to.push_back(std::move(from.back()));
      from.pop_back();
    };
    while (m_before.size() > index) pass(m_before, m_after);
    while (m_before.size() < index) pass(m_after, m_before);
  }

  std::vector<T> m_before;
  std::vector<T> m_after;  // the last item first
};

}  // namespace inlet::host
