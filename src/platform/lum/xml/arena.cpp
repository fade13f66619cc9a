/*
 * Manages the pages behind the bump pointer: AddPage moves it to a spare or new page when the
 * current one lacks room, and ReleaseBefore gives up the oldest pages, keeping some as spares.
 */
#include "platform/lum/xml/arena.h"

#include <algorithm>

#include "platform/os/sanitized.h"

namespace inlet::xml {
namespace {

// Small pages that are never used again let a sanitizer see a pointer that outlives its block.
constexpr size_t kSanitizedPageSize = 512;
constexpr size_t kMaxSparePages = kIsSanitized ? 0 : 8;

}  // namespace

// Marks count pages from the arena's start, released ones included. With 2 released and 3 held,
// GetMark gives 4, and releasing before 4 drops two pages and leaves the one in use.
void Arena::ReleaseBefore(Mark mark) {
  for (; m_releasedCount < mark; ++m_releasedCount) {
    // A page made larger for one big block is freed, not kept as a spare.
    if (m_pages.front().size == PageSize() && m_sparePages.size() < kMaxSparePages) {
      m_sparePages.push_back(std::move(m_pages.front()));
    }
    m_pages.pop_front();
  }
}

size_t Arena::PageSize() const {
  return kIsSanitized ? kSanitizedPageSize : std::min(m_pageSize, kPageSize);
}

void Arena::AddPage(size_t leastSize) {
  if (!m_sparePages.empty() && leastSize <= m_sparePages.back().size) {
    m_pages.push_back(std::move(m_sparePages.back()));
    m_sparePages.pop_back();
  } else {
    const size_t size = std::max(leastSize, PageSize());
    m_pages.push_back({std::make_unique_for_overwrite<std::byte[]>(size), size});
    // A first size of 512 leads to pages of 1024, 2048 and so on up to 32768.
    m_pageSize = std::min(2 * m_pageSize, kPageSize);
  }
  m_next = m_pages.back().memory.get();
  m_left = m_pages.back().size;
}

}  // namespace inlet::xml
