// The message queue of a thread, and the wait for events and messages together.
#pragma once

#include <chrono>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <span>

#include "platform/os/event.h"
#include "platform/os/messages.h"

namespace inlet {

/// Absent: no limit.
using Timeout = std::optional<std::chrono::milliseconds>;

inline constexpr size_t MAXIMUM_WAIT_OBJECTS = 64;
inline constexpr size_t WAIT_TIMEOUT = 258;
inline constexpr size_t WAIT_FAILED = UINT32_MAX;

/// Any thread may post; everything else is for the thread that owns the queue.
class MessageQueue {
 public:
  using Hook = std::function<void(const MSG&)>;

  /// The calling thread's queue.
  static const std::shared_ptr<MessageQueue>& Current();

  void Post(const MSG& message);

  /// The oldest message of the range; `Peek` leaves it in the queue.
  std::optional<MSG> Peek(MessageRange range);
  std::optional<MSG> Take(MessageRange range);

  /// The hook is the host's window procedure.
  void SetHook(Hook hook) { m_hook = std::move(hook); }
  void Dispatch(const MSG& message) const;

  /// Gives the index of the first event that is set, else the number of events for a new message
  /// of a kind in `mask`, else WAIT_TIMEOUT. A message is new until a wait has woken for it or a
  /// peek has covered it, so one that is left in the queue does not end every later wait.
  size_t MsgWaitForMultipleObjects(std::span<const Event* const> events, Timeout timeout,
                                   WakeMask mask);

 private:
  struct Entry {
    MSG message;
    bool isNew = true;
  };

  std::deque<Entry>::iterator Find(MessageRange range);
  bool NoticeNewMessages(WakeMask mask);

  std::deque<Entry> m_entries;
  Hook m_hook;
};

}  // namespace inlet
