// The library's worker threads, the wait for them, and their way back to the waiting thread.
#pragma once

#include <atomic>
#include <vector>

#include "framework/threading/input_filter.h"
#include "platform/os/message_queue.h"
#include "platform/os/parked_thread.h"

namespace inlet {

/// Threads are made on first use and rest between tasks. One task is `StartThreads`, `Dispatch`,
/// `WaitForThreads` and `Reset`, all on one thread: the task's main thread.
class NTxThreadPool {
 public:
  static constexpr size_t kMaxThreads = 16;

  void StartThreads(size_t count, ThreadPriority priority);
  void Dispatch(TaskScheduler& scheduler);

  /// Serves main-thread calls until the threads are done. Without a time-out it also ticks and
  /// filters input; with one it asks the sink to cancel when the time is up. An exception leaves it
  /// only after the threads are done.
  void WaitForThreads(WaitMode mode, Timeout timeout = std::nullopt);

  void Reset();

  /// From any thread. False, and nothing has run, outside a task.
  bool CallOnMainThread(MainThreadCall& call);

 private:
  struct NTxThreadSlot {
    Event done;
    std::optional<ParkedThread> thread;
  };

  enum class Wake { Signal, Input, TimeUp };

  bool AreThreadsDone() const { return m_liveEvents.size() == 1; }
  Wake WaitOnce(Timeout timeout, WakeMask mask);
  /// False when the time was up first.
  bool WaitWithoutProgress(InputFilter& filter, Timeout timeout);
  void WaitWithProgress(InputFilter& filter);
  void RunMainThreadCall();

  std::atomic<TaskScheduler*> m_scheduler = nullptr;
  IThreadpoolSink* m_sink = nullptr;
  std::atomic<std::thread::id> m_owner;
  size_t m_readyCount = 0;
  /// The done events of the threads that still run, then the call request.
  std::vector<const Event*> m_liveEvents;

  std::mutex m_callMutex;  // held by the one thread whose call is under way
  MainThreadCall* m_call = nullptr;
  Event m_callRequest;
  Event m_callDone;

  std::array<NTxThreadSlot, kMaxThreads> m_slots;
};

}  // namespace inlet
