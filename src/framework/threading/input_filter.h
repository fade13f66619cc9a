// What becomes of the user's input while the main thread waits for an import.
#pragma once

#include "framework/threading/task_scheduler.h"

namespace inlet {

class MessageQueue;

enum class WaitMode {
  DiscardInput,
  EscapeCancels,  // other input is dropped
  InputCancels,   // a button or a key cancels, and stays in the queue for the host
};

/// Serves one wait, and asks the sink to cancel at most once.
class InputFilter {
 public:
  InputFilter(MessageQueue& queue, IThreadpoolSink& sink, WaitMode mode)
      : m_queue(queue), m_sink(sink), m_mode(mode) {}

  void FilterPendingInput();
  void RemoveWakeUpMessage();

 private:
  // Each deals with one message, and is false when there is nothing more to do.
  bool DiscardNext();
  bool WatchNextForEscape();
  bool WatchNextForPress();

  bool TryCancel();

  MessageQueue& m_queue;
  IThreadpoolSink& m_sink;
  const WaitMode m_mode;
  bool m_isCancelled = false;
};

}  // namespace inlet
