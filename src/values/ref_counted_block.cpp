/*
 * Builds a block in one allocation, with its bytes right behind the header.
 */
#include "values/ref_counted_block.h"

#include <algorithm>
#include <new>

namespace inlet::lum {

ComPtr<RefCountedBlock> RefCountedBlock::Create(std::span<const std::byte> bytes, size_t padding) {
  const size_t size = bytes.size() + padding;
  // The block stores its size in 32 bits and frees itself by it, so a larger size must not be cut
  // short.
  if (size > UINT32_MAX) throw std::bad_alloc();
  auto* block = new (Recycler::Allocate(sizeof(RefCountedBlock) + size))
      RefCountedBlock(static_cast<uint32_t>(size));
  std::byte* end = std::ranges::copy(bytes, reinterpret_cast<std::byte*>(block + 1)).out;
  std::fill_n(end, padding, std::byte{});
  return ComPtr<RefCountedBlock>::Adopt(block);
}

ComPtr<RefCountedBlock> CreateRefCountedString(WStrView text) {
  // Two characters give 4 + 2 = 6 bytes; Bytes() includes the terminator.
  return RefCountedBlock::Create(std::as_bytes(std::span(text)), sizeof(char16_t));
}

}  // namespace inlet::lum
