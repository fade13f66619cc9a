// A thread that rests between runs of one routine.
#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace inlet {

/// Only recorded: raising a thread's priority takes privileges.
enum class ThreadPriority { Normal, AboveNormal };

class ParkedThread {
 public:
  /// Starts at rest. The routine must not throw.
  ParkedThread(std::function<void()> routine, ThreadPriority priority);
  /// Lets a run finish, then ends the thread.
  ~ParkedThread();

  /// Waits until the thread is at rest, then lets it run the routine once.
  void Resume();

  ThreadPriority GetPriority() const { return m_priority; }

 private:
  enum class State { AtRest, Running, Exiting };

  bool IsAtRest() const { return m_state == State::AtRest; }
  void LeaveRest(State next);
  void Main();

  const std::function<void()> m_routine;
  const ThreadPriority m_priority;
  std::mutex m_mutex;
  std::condition_variable m_changed;
  State m_state = State::AtRest;
  std::thread m_thread;
};

}  // namespace inlet
