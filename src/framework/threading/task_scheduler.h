// What the thread pool needs of its client: work for its threads, and a party that attends the
// wait.
#pragma once

#include <chrono>

#include "platform/host/progress.h"

namespace inlet {

/// Called on the waiting thread only.
class IThreadpoolSink {
 public:
  virtual void OnWaitStart() = 0;
  virtual void OnWaitFinish() = 0;
  virtual std::chrono::milliseconds GetTickInterval() const = 0;
  virtual void OnTick() = 0;
  virtual bool CanCancel() const = 0;
  /// The user asks to cancel, which the sink may refuse.
  virtual void Cancel() = 0;
  /// The wait has failed: the work must stop, whether the user may cancel it or not.
  virtual void Abort() noexcept = 0;
  virtual void CallMainThreadProc(MainThreadCall& call) noexcept = 0;

 protected:
  ~IThreadpoolSink() = default;
};

class TaskScheduler {
 public:
  virtual IThreadpoolSink& GetSink() = 0;
  /// Runs once on each started thread.
  virtual void RunWorkItem() noexcept = 0;

 protected:
  ~TaskScheduler() = default;
};

}  // namespace inlet
