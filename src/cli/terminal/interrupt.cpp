/*
 * Carries Ctrl-C from a signal handler to a message queue through one atomic state shared by the
 * whole process. The handler merely records the signal; a later PostEscapeIfInterrupted posts the
 * key from an ordinary thread. Since a destructor resets the shared state, scopes should not
 * overlap.
 */
#include "cli/terminal/interrupt.h"

#include <atomic>

#include "platform/os/message_queue.h"

namespace inlet::cli {
namespace {

enum class State { Quiet, Interrupted, EscapePosted };

std::atomic<State> state = State::Quiet;

}  // namespace

InterruptScope::InterruptScope() {
  sigaction(SIGINT, nullptr, &m_previous);
  if (m_previous.sa_handler == SIG_IGN) return;  // as in a shell script's background job
  struct sigaction action {};
  action.sa_handler = [](int) { state = State::Interrupted; };
  // SA_RESETHAND puts the default action back after the first signal; SA_RESTART lets a blocked
  // read continue instead of failing.
  action.sa_flags = SA_RESTART | SA_RESETHAND;
  sigaction(SIGINT, &action, nullptr);
}

InterruptScope::~InterruptScope() {
  sigaction(SIGINT, &m_previous, nullptr);
  state = State::Quiet;
}

bool InterruptScope::IsInterrupted() { return state != State::Quiet; }

void InterruptScope::PostEscapeIfInterrupted() {
  State expected = State::Interrupted;
  // The exchange succeeds once per interrupt, so repeated calls post a single Escape.
  if (state.compare_exchange_strong(expected, State::EscapePosted)) {
    MessageQueue::Current()->Post({WM_KEYDOWN, VK_ESCAPE});
  }
}

}  // namespace inlet::cli
