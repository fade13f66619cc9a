// Bump allocation for element trees. Memory is given back from the oldest end, a page at a time,
// as the blocks in it are read.
#pragma once

#include <cstddef>
#include <deque>
#include <memory>
#include <string_view>
#include <vector>

namespace inlet::xml {

class Arena {
 public:
  using Mark = size_t;

  /// Pages start at `firstPageSize` and double in size up to the usual one, for trees that are
  /// kept and are mostly small.
  explicit Arena(size_t firstPageSize = kPageSize) : m_pageSize(firstPageSize) {}

  /// Room for `count` objects that need no destructor.
  template <class T>
  T* Allocate(size_t count = 1) {
    static_assert(std::is_trivially_destructible_v<T> && alignof(T) <= kAlignment);
    const size_t size = RoundUp(count * sizeof(T));
    if (size > m_left) AddPage(size);
    m_left -= size;
    m_next += size;
    return reinterpret_cast<T*>(m_next - size);
  }

  const char* Copy(std::string_view text) {
    char* copy = Allocate<char>(text.size());
    text.copy(copy, text.size());
    return copy;
  }

  /// Appends `more` to a copy that was the last allocation, in place, if there is room for it.
  bool Extend(std::string_view& copy, std::string_view more) {
    const size_t size = RoundUp(copy.size());
    const size_t growth = RoundUp(copy.size() + more.size()) - size;
    if (copy.data() + size != reinterpret_cast<const char*>(m_next) || growth > m_left) {
      return false;
    }
    more.copy(const_cast<char*>(copy.data()) + copy.size(), more.size());  // the arena's own
    m_left -= growth;
    m_next += growth;
    copy = {copy.data(), copy.size() + more.size()};
    return true;
  }

  /// Everything allocated from now on survives `ReleaseBefore` of this mark.
  Mark GetMark() const { return m_releasedCount + (m_pages.empty() ? 0 : m_pages.size() - 1); }
  void ReleaseBefore(Mark mark);

 private:
  static constexpr size_t kAlignment = 8;
  static constexpr size_t kPageSize = 32 * 1024;

  static size_t RoundUp(size_t size) { return (size + kAlignment - 1) & ~(kAlignment - 1); }

  struct Page {
    std::unique_ptr<std::byte[]> memory;
    size_t size;
  };

  size_t PageSize() const;
  void AddPage(size_t leastSize);

  std::deque<Page> m_pages;
  std::vector<Page> m_sparePages;
  size_t m_releasedCount = 0;
  std::byte* m_next = nullptr;
  size_t m_left = 0;
  size_t m_pageSize;
};

}  // namespace inlet::xml
