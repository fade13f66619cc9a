/*
 * Set wakes the waiters of all events, since they share one condition variable; each then rechecks
 * its own flag.
 */
#include "platform/os/event.h"

namespace inlet {

std::mutex Event::s_mutex;
std::condition_variable Event::s_changed;

void Event::Set() {
  const std::scoped_lock lock(s_mutex);
  m_isSet = true;
  s_changed.notify_all();
}

void Event::Reset() {
  const std::scoped_lock lock(s_mutex);
  m_isSet = false;
}

void Event::Wait() const {
  std::unique_lock lock(s_mutex);
  s_changed.wait(lock, [this] { return m_isSet; });
}

}  // namespace inlet
