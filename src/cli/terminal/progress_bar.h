// The driver's wait indicator: one line of a terminal that a long import keeps redrawing.
#pragma once

#include <mutex>
#include <ostream>

#include "platform/host/progress.h"
#include "platform/os/com_object.h"

namespace inlet::cli {

/// Shows nothing before the first tick, so a short import leaves no trace.
class ProgressBar final : public ComObject<INTxWaitIndicator> {
 public:
  /// Without a terminal it draws nothing, and only passes Ctrl-C on.
  explicit ProgressBar(std::ostream* terminal) : m_terminal(terminal) {}
  ~ProgressBar() override { Erase(); }

  /// Takes the bar off the screen for as long as the lock is held. From any thread.
  [[nodiscard]] std::unique_lock<std::mutex> Hide();

  HRESULT Begin() override { return S_OK; }
  HRESULT SetValue(WaitValue what, uint32_t value) override;
  HRESULT SetText(WaitValue what, WStrView text) override;
  HRESULT Commit() override;

 private:
  void Draw();
  void Erase();

  std::ostream* const m_terminal;
  std::mutex m_screenMutex;
  bool m_isVisible = false;
  std::string m_title;
  WaitPhase m_phase = WaitPhase::Start;
  uint64_t m_position = 0;
  uint64_t m_total = 1;
};

}  // namespace inlet::cli
