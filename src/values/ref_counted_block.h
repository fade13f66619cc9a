// The immutable, counted bytes in which a property bag keeps a record or a string.
#pragma once

#include <cstddef>
#include <span>

#include "platform/os/com_object.h"
#include "platform/os/recycled.h"
#include "platform/os/text.h"

namespace inlet::lum {

class alignas(8) RefCountedBlock {
 public:
  /// A block that holds `bytes` followed by `padding` zero bytes.
  static ComPtr<RefCountedBlock> Create(std::span<const std::byte> bytes, size_t padding = 0);

  std::span<const std::byte> Bytes() const {
    return {reinterpret_cast<const std::byte*>(this + 1), m_size};
  }

  void AddRef() { m_references.Increment(); }
  void Release() {
    if (m_references.Decrement() == 0) Recycler::Free(this, sizeof(RefCountedBlock) + m_size);
  }

 private:
  explicit RefCountedBlock(uint32_t size) : m_size(size) {}

  RefCount m_references;
  uint32_t m_size;
};

/// A block that holds the text and a terminating zero.
ComPtr<RefCountedBlock> CreateRefCountedString(WStrView text);

}  // namespace inlet::lum
