// Turns Ctrl-C into the Escape key that cancels a threaded import.
#pragma once

#include <csignal>

namespace inlet::cli {

/// Catches SIGINT for the length of a scope. A second Ctrl-C ends the program as usual.
class InterruptScope {
 public:
  InterruptScope();
  InterruptScope(const InterruptScope&) = delete;
  InterruptScope& operator=(const InterruptScope&) = delete;
  ~InterruptScope();

  static bool IsInterrupted();
  /// Posts to the calling thread's queue, which a signal handler may not touch itself.
  static void PostEscapeIfInterrupted();

 private:
  struct sigaction m_previous {};
};

}  // namespace inlet::cli
