// A manual-reset event: once set, it lets every wait pass until it is reset.
#pragma once

#include <condition_variable>
#include <mutex>

namespace inlet {

class Event {
 public:
  Event() = default;
  Event(const Event&) = delete;
  Event& operator=(const Event&) = delete;

  void Set();
  void Reset();
  void Wait() const;

 private:
  friend class MessageQueue;

  /// All events and queues share one lock, so that a thread can wait for several of them at once.
  static std::mutex s_mutex;
  static std::condition_variable s_changed;

  bool m_isSet = false;
};

}  // namespace inlet
