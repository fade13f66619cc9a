// Containers for passwords and keys. Memory that they give back is overwritten first.
#pragma once

#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

namespace inlet {

template <class T>
struct WipingAllocator {
  using value_type = T;

  T* allocate(size_t count) { return std::allocator<T>().allocate(count); }
  void deallocate(T* block, size_t count) {
    explicit_bzero(block, count * sizeof(T));
    std::allocator<T>().deallocate(block, count);
  }
  bool operator==(const WipingAllocator&) const = default;
};

template <class T>
using Secret = std::vector<T, WipingAllocator<T>>;

using Password = Secret<char16_t>;

}  // namespace inlet
