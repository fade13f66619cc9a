/*
 * Runs a task on parked threads while the dispatching thread waits, serves their calls and watches
 * input. m_liveEvents steers the wait: a done event leaves it once signalled, the call request
 * stays last, and the wait is over when that one is left. A call travels through m_call:
 * CallOnMainThread stores it, sets m_callRequest and blocks, then RunMainThreadCall runs it on the
 * waiting thread and sets m_callDone.
 */
#include "framework/threading/thread_pool.h"

#include <algorithm>

#include "framework/exception.h"

namespace inlet {
namespace {

using namespace std::chrono_literals;

constexpr HRESULT kWaitFailed = MakeResult(0x8000CCCC);
constexpr WakeMask kAnyInput =
    QS_KEY | QS_MOUSEMOVE | QS_MOUSEBUTTON | QS_POSTMESSAGE | QS_RAWINPUT;
constexpr WakeMask kNoInput = 0;

constexpr auto kShortestTickInterval = 50ms;
constexpr auto kFallbackTickInterval = 600ms;

Timeout GetTickInterval(const IThreadpoolSink& sink) {
  if (!sink.CanCancel()) return std::nullopt;
  const auto interval = sink.GetTickInterval();
  // A sink's 49 ms becomes 600 ms, while 50 ms stays as it is.
  return interval < kShortestTickInterval ? kFallbackTickInterval : interval;
}

}  // namespace

void NTxThreadPool::StartThreads(size_t count, ThreadPriority priority) {
  m_readyCount = std::min(count, kMaxThreads);
  m_liveEvents.clear();
  for (NTxThreadSlot& slot : std::span(m_slots).first(m_readyCount)) {
    const auto runTask = [this, &slot] {
      // The closure lives as long as the thread and serves later tasks, so it looks up the current
      // scheduler on each run.
      m_scheduler.load()->RunWorkItem();
      slot.done.Set();
    };
    if (!slot.thread) slot.thread.emplace(runTask, priority);
    m_liveEvents.push_back(&slot.done);
  }
  m_liveEvents.push_back(&m_callRequest);
}

void NTxThreadPool::Dispatch(TaskScheduler& scheduler) {
  m_owner = std::this_thread::get_id();
  m_sink = &scheduler.GetSink();
  // Set after the owner and the sink, because CallOnMainThread takes a scheduler as the sign that
  // both are there.
  m_scheduler = &scheduler;
  for (NTxThreadSlot& slot : std::span(m_slots).first(m_readyCount)) {
    slot.done.Reset();
    slot.thread->Resume();
  }
}

void NTxThreadPool::WaitForThreads(WaitMode mode, Timeout timeout) {
  try {
    InputFilter filter(*MessageQueue::Current(), *m_sink, mode);
    if (!WaitWithoutProgress(filter, timeout.value_or(0ms))) {
      if (timeout) {
        m_sink->Cancel();
        WaitWithoutProgress(filter, std::nullopt);
      } else {
        WaitWithProgress(filter);
      }
    }
    m_sink->OnWaitFinish();
  } catch (...) {
    // The threads use objects on the stack that is about to unwind.
    m_sink->Abort();
    while (!AreThreadsDone()) WaitOnce(std::nullopt, kNoInput);
    throw;
  }
}

void NTxThreadPool::Reset() {
  m_scheduler = nullptr;
  // A thread of the host's may have begun a call just now. It must not wait for ever.
  const Event* const request = &m_callRequest;
  std::unique_lock lock(m_callMutex, std::defer_lock);
  // Blocking on the mutex would deadlock: its holder waits for m_callDone, which this thread alone
  // sets.
  while (!lock.try_lock()) {
    if (MessageQueue::Current()->MsgWaitForMultipleObjects({&request, 1}, 1ms, kNoInput) == 0) {
      RunMainThreadCall();
    }
  }
  m_sink = nullptr;
  m_readyCount = 0;
}

bool NTxThreadPool::CallOnMainThread(MainThreadCall& call) {
  if (!m_scheduler) return false;
  if (std::this_thread::get_id() == m_owner.load()) {
    m_sink->CallMainThreadProc(call);
    return true;
  }
  const std::scoped_lock lock(m_callMutex);
  // Reset may have ended the task while this thread waited for the mutex.
  if (!m_scheduler) return false;
  m_call = &call;
  m_callRequest.Set();
  m_callDone.Wait();
  m_callDone.Reset();
  return true;
}

NTxThreadPool::Wake NTxThreadPool::WaitOnce(Timeout timeout, WakeMask mask) {
  // With one worker running there are two events: 0 means it is done, 1 a call, 2 input, and
  // anything larger a time-out or a failure.
  const size_t index =
      MessageQueue::Current()->MsgWaitForMultipleObjects(m_liveEvents, timeout, mask);
  if (index == WAIT_TIMEOUT) return Wake::TimeUp;
  if (index == m_liveEvents.size()) return Wake::Input;
  if (index > m_liveEvents.size()) {
    throw tu_exception(kWaitFailed, "the wait for the worker failed");
  }

  if (m_liveEvents[index] == &m_callRequest) {
    RunMainThreadCall();
  } else {
    m_liveEvents.erase(m_liveEvents.begin() + static_cast<ptrdiff_t>(index));
  }
  return Wake::Signal;
}

bool NTxThreadPool::WaitWithoutProgress(InputFilter& filter, Timeout timeout) {
  while (!AreThreadsDone()) {
    const Wake wake = WaitOnce(timeout, QS_POSTMESSAGE);
    if (wake == Wake::TimeUp) return false;
    if (wake == Wake::Input) filter.RemoveWakeUpMessage();
  }
  return true;
}

void NTxThreadPool::WaitWithProgress(InputFilter& filter) {
  const Timeout tickInterval = GetTickInterval(*m_sink);
  m_sink->OnWaitStart();
  while (!AreThreadsDone()) {
    const Wake wake = WaitOnce(tickInterval, kAnyInput);
    if (wake == Wake::TimeUp) m_sink->OnTick();
    if (wake == Wake::Input) filter.FilterPendingInput();
  }
}

void NTxThreadPool::RunMainThreadCall() {
  // Cleared before the call is answered, since the next caller may set it as soon as m_callDone
  // frees the mutex.
  m_callRequest.Reset();
  m_sink->CallMainThreadProc(*m_call);
  m_callDone.Set();
}

}  // namespace inlet
