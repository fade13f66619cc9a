#include "platform/os/recycled.h"

#include <utility>

#include "platform/os/sanitized.h"

namespace inlet {
namespace {

// A recycled block would hide a use after free.
constexpr size_t kBlocksPerSize = kIsSanitized ? 0 : 512;

}  // namespace

constinit thread_local Recycler::FreeList Recycler::t_lists[kClassCount]{};

class Recycler::ThreadScope {
 public:
  ThreadScope() {
    for (FreeList& list : t_lists) list.room = kBlocksPerSize;
  }

  ~ThreadScope() {
    for (FreeList& list : t_lists) {
      while (list.first) ::operator delete(std::exchange(list.first, list.first->next));
      list.room = 0;
    }
  }
};

void Recycler::FreeToHeap(void* memory) {
  static thread_local const ThreadScope kScope;
  ::operator delete(memory);
}

}  // namespace inlet
