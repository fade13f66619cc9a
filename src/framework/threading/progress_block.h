// What the worker and the waiting thread of one import tell each other.
#pragma once

#include <atomic>

#include "platform/os/hresult.h"

namespace inlet {

struct ProgressBlock {
  // Written by the worker.
  std::atomic<uint64_t> position = 1;
  std::atomic<uint64_t> total = 1000;

  // Written by the waiting thread.
  std::atomic<bool> isCancelled = false;
  std::atomic<HRESULT> mainThreadResult = S_OK;
};

}  // namespace inlet
