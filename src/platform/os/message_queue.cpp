#include "platform/os/message_queue.h"

#include <algorithm>
#include <utility>

namespace inlet {
namespace {

constexpr MessageRange kFrameButtonMessages{WM_NCLBUTTONDOWN, WM_NCXBUTTONDBLCLK};

WakeMask KindOf(uint32_t message) {
  if (kKeyMessages.Contains(message)) return QS_KEY;
  if (message == WM_MOUSEMOVE || message == WM_NCMOUSEMOVE) return QS_MOUSEMOVE;
  const bool isButton = kMouseMessages.Contains(message) || kFrameButtonMessages.Contains(message);
  return isButton ? QS_MOUSEBUTTON : QS_POSTMESSAGE;
}

}  // namespace

const std::shared_ptr<MessageQueue>& MessageQueue::Current() {
  thread_local const auto queue = std::make_shared<MessageQueue>();
  return queue;
}

void MessageQueue::Post(const MSG& message) {
  const std::scoped_lock lock(Event::s_mutex);
  m_entries.push_back({message});
  Event::s_changed.notify_all();
}

std::optional<MSG> MessageQueue::Peek(MessageRange range) {
  const std::scoped_lock lock(Event::s_mutex);
  const auto found = Find(range);
  if (found == m_entries.end()) return std::nullopt;
  return found->message;
}

std::optional<MSG> MessageQueue::Take(MessageRange range) {
  const std::scoped_lock lock(Event::s_mutex);
  const auto found = Find(range);
  if (found == m_entries.end()) return std::nullopt;
  const MSG message = found->message;
  m_entries.erase(found);
  return message;
}

void MessageQueue::Dispatch(const MSG& message) const {
  if (m_hook) m_hook(message);
}

size_t MessageQueue::MsgWaitForMultipleObjects(std::span<const Event* const> events,
                                               Timeout timeout, WakeMask mask) {
  if (events.size() >= MAXIMUM_WAIT_OBJECTS) return WAIT_FAILED;
  size_t result = WAIT_TIMEOUT;
  const auto isOver = [&] {
    const auto firstSet = std::ranges::find(events, true, &Event::m_isSet);
    if (firstSet == events.end() && !NoticeNewMessages(mask)) return false;
    result = static_cast<size_t>(firstSet - events.begin());
    return true;
  };

  std::unique_lock lock(Event::s_mutex);
  if (timeout) {
    Event::s_changed.wait_for(lock, *timeout, isOver);
  } else {
    Event::s_changed.wait(lock, isOver);
  }
  return result;
}

std::deque<MessageQueue::Entry>::iterator MessageQueue::Find(MessageRange range) {
  const auto isInRange = [&](const Entry& entry) { return range.Contains(entry.message.message); };
  for (Entry& entry : m_entries) {
    if (isInRange(entry)) entry.isNew = false;
  }
  return std::ranges::find_if(m_entries, isInRange);
}

bool MessageQueue::NoticeNewMessages(WakeMask mask) {
  bool hasNew = false;
  for (Entry& entry : m_entries) {
    if (KindOf(entry.message.message) & mask) hasNew |= std::exchange(entry.isNew, false);
  }
  return hasNew;
}

}  // namespace inlet
