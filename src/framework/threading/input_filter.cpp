/*
 * Deals with the messages that pile up while the main thread waits, one at a time, until the step
 * for the current mode returns false. Cancelling goes through TryCancel, which asks the sink first
 * and remembers only a cancel that it allowed.
 */
#include "framework/threading/input_filter.h"

#include <algorithm>

#include "platform/os/message_queue.h"

namespace inlet {
namespace {

constexpr uint32_t kWakeUpMessage = WM_APP + 0xFFF;
constexpr MessageRange kWheelAndExtraButtons{WM_MOUSEWHEEL, WM_MOUSELAST};

/// WM_SYSKEYDOWN is not among them: switching to another window must not end the import.
constexpr uint32_t kPresses[] = {WM_LBUTTONDOWN,   WM_RBUTTONDOWN,   WM_MBUTTONDOWN,
                                 WM_NCLBUTTONDOWN, WM_NCRBUTTONDOWN, WM_NCMBUTTONDOWN,
                                 WM_KEYDOWN};

// A release counts too, so an Escape pressed before the wait and let go during it still cancels.
bool IsEscape(const MSG& key) {
  return (key.message == WM_KEYDOWN || key.message == WM_KEYUP) && key.wParam == VK_ESCAPE;
}

}  // namespace

void InputFilter::FilterPendingInput() {
  for (bool hasMore = true; hasMore;) {
    switch (m_mode) {
      case WaitMode::DiscardInput: hasMore = DiscardNext(); break;
      case WaitMode::EscapeCancels: hasMore = WatchNextForEscape(); break;
      case WaitMode::InputCancels: hasMore = WatchNextForPress(); break;
    }
  }
  RemoveWakeUpMessage();
}

void InputFilter::RemoveWakeUpMessage() { m_queue.Take({kWakeUpMessage}); }

bool InputFilter::DiscardNext() {
  return m_queue.Take(kMouseMessages) || m_queue.Take(kKeyMessages);
}

bool InputFilter::WatchNextForEscape() {
  if (m_queue.Take(kMouseMessages)) return true;
  // After a cancel the remaining keys stay in the queue, while mouse messages are still dropped
  // above.
  if (m_isCancelled) return false;
  const auto key = m_queue.Take(kKeyMessages);
  if (key && IsEscape(*key)) TryCancel();
  return key.has_value();
}

bool InputFilter::WatchNextForPress() {
  if (m_queue.Take({WM_MOUSEMOVE})) return true;
  if (const auto wheel = m_queue.Take(kWheelAndExtraButtons)) {
    m_queue.Dispatch(*wheel);
    return true;
  }
  if (m_queue.Take({WM_NCMOUSEMOVE})) return true;
  const auto isPending = [this](uint32_t press) { return m_queue.Peek({press}).has_value(); };
  // A press is only peeked at, so it would be found again on the next pass. The test of
  // m_isCancelled ends the loop after a cancel.
  return !m_isCancelled && std::ranges::any_of(kPresses, isPending) && TryCancel();
}

bool InputFilter::TryCancel() {
  m_isCancelled = m_sink.CanCancel();
  if (m_isCancelled) m_sink.Cancel();
  return m_isCancelled;
}

}  // namespace inlet
