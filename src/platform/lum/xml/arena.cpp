#include "platform/lum/xml/arena.h"

#include <algorithm>

namespace inlet::xml {
namespace {

constexpr size_t kPageSize = 32 * 1024;
constexpr size_t kMaxSparePages = 8;

}  // namespace

void Arena::ReleaseBefore(Mark mark) {
  for (; m_releasedCount < mark; ++m_releasedCount) {
    if (m_pages.front().size == kPageSize && m_sparePages.size() < kMaxSparePages) {
      m_sparePages.push_back(std::move(m_pages.front()));
    }
    m_pages.pop_front();
  }
}

void Arena::AddPage(size_t leastSize) {
  if (leastSize <= kPageSize && !m_sparePages.empty()) {
    m_pages.push_back(std::move(m_sparePages.back()));
    m_sparePages.pop_back();
  } else {
    const size_t size = std::max(leastSize, kPageSize);
    m_pages.push_back({std::make_unique_for_overwrite<std::byte[]>(size), size});
  }
  m_next = m_pages.back().memory.get();
  m_left = m_pages.back().size;
}

}  // namespace inlet::xml
