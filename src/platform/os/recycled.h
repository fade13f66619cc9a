// Memory for small objects that are made and destroyed by the million. Each thread keeps some freed
// blocks of each size at hand, which is several times cheaper than asking the heap for them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <new>
#include <vector>

namespace inlet {

class Recycler {
 public:
  static void* Allocate(size_t size) {
    if (size > kMostSize) return ::operator new(size);
    FreeList& list = t_lists[ClassOf(size)];
    FreeBlock* block = list.first;
    if (!block) return ::operator new(ClassOf(size) * kGranule + kLeastSize);
    list = {block->next, list.room + 1};
    return block;
  }

  /// On any thread, with the size that was asked for.
  static void Free(void* memory, size_t size) {
    if (size > kMostSize) return ::operator delete(memory);
    FreeList& list = t_lists[ClassOf(size)];
    if (list.room == 0) return FreeToHeap(memory);
    list = {new (memory) FreeBlock{list.first}, list.room - 1};
  }

 private:
  // The sizes that the heap gives without waste.
  static constexpr size_t kLeastSize = 8;
  static constexpr size_t kGranule = 16;
  static constexpr size_t kClassCount = 24;
  static constexpr size_t kMostSize = (kClassCount - 1) * kGranule + kLeastSize;

  struct FreeBlock {
    FreeBlock* next;
  };

  struct FreeList {
    FreeBlock* first;
    size_t room;  // none before a thread's first free and after its end
  };

  class ThreadScope;

  static constexpr size_t ClassOf(size_t size) {
    return (size + kGranule - 1 - kLeastSize) / kGranule;
  }
  static void FreeToHeap(void* memory);

  [[gnu::tls_model("initial-exec")]] static constinit thread_local FreeList t_lists[kClassCount];
};

/// The base of a class whose objects are recycled.
struct Recycled {
  static void* operator new(size_t size) { return Recycler::Allocate(size); }
  static void operator delete(void* memory, size_t size) { Recycler::Free(memory, size); }
};

template <class T>
struct RecyclingAllocator {
  using value_type = T;

  RecyclingAllocator() = default;
  template <class Other>
  RecyclingAllocator(const RecyclingAllocator<Other>&) {}

  T* allocate(size_t count) { return static_cast<T*>(Recycler::Allocate(count * sizeof(T))); }
  void deallocate(T* items, size_t count) { Recycler::Free(items, count * sizeof(T)); }
  bool operator==(const RecyclingAllocator&) const = default;
};

/// For lists that are mostly short and short-lived.
template <class T>
using RecycledVector = std::vector<T, RecyclingAllocator<T>>;

}  // namespace inlet
