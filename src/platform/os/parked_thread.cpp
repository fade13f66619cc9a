#include "platform/os/parked_thread.h"

namespace inlet {

ParkedThread::ParkedThread(std::function<void()> routine, ThreadPriority priority)
    : m_routine(std::move(routine)), m_priority(priority), m_thread(&ParkedThread::Main, this) {}

ParkedThread::~ParkedThread() {
  LeaveRest(State::Exiting);
  m_thread.join();
}

void ParkedThread::Resume() { LeaveRest(State::Running); }

void ParkedThread::LeaveRest(State next) {
  std::unique_lock lock(m_mutex);
  m_changed.wait(lock, [this] { return IsAtRest(); });
  m_state = next;
  m_changed.notify_all();
}

void ParkedThread::Main() {
  std::unique_lock lock(m_mutex);
  for (;;) {
    m_changed.wait(lock, [this] { return !IsAtRest(); });
    if (m_state == State::Exiting) return;
    lock.unlock();
    m_routine();
    lock.lock();
    m_state = State::AtRest;
    m_changed.notify_all();
  }
}

}  // namespace inlet
