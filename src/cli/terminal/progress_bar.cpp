/*
 * Collects progress values from the import and redraws them on Commit as one terminal line.
 * Setters only store; Commit acts on the phase stored last, so a tick draws and a finish erases.
 * The screen mutex is shared with Hide, whose caller can keep the line clear while something else
 * uses the terminal.
 */
#include "cli/terminal/progress_bar.h"

#include <algorithm>
#include <utility>

#include "cli/terminal/interrupt.h"

namespace inlet::cli {
namespace {

constexpr size_t kBarWidth = 30;
constexpr size_t kMaxTitleLength = 24;  // a line that wraps cannot be redrawn
constexpr std::string_view kEraseLine = "\r\x1B[K";

}  // namespace

std::unique_lock<std::mutex> ProgressBar::Hide() {
  std::unique_lock lock(m_screenMutex);
  Erase();
  return lock;
}

HRESULT ProgressBar::SetValue(WaitValue what, uint32_t value) {
  if (what == WaitValue::Phase) m_phase = static_cast<WaitPhase>(value);
  if (what == WaitValue::Done) m_position = value;
  // At least 1, since Draw divides by it.
  if (what == WaitValue::Total) m_total = std::max(value, 1U);
  return S_OK;
}

HRESULT ProgressBar::SetText(WaitValue what, WStrView text) {
  if (what != WaitValue::Title) return E_INVALIDARG;
  WStr title(text.substr(0, kMaxTitleLength));
  // A line break or escape in a file name would otherwise break the single line.
  std::erase_if(title, [](char16_t unit) { return unit < u' '; });
  m_title = ToUtf8(title);
  return S_OK;
}

HRESULT ProgressBar::Commit() {
  // Comes before the early return, so Ctrl-C works without a terminal and while the bar is hidden.
  if (m_phase == WaitPhase::Tick) InterruptScope::PostEscapeIfInterrupted();
  // Only tries the lock: a hidden bar skips a redraw rather than stall the import.
  const std::unique_lock lock(m_screenMutex, std::try_to_lock);
  if (!lock || !m_terminal) return S_OK;
  if (m_phase == WaitPhase::Tick) Draw();
  if (m_phase == WaitPhase::Finish) Erase();
  return S_OK;
}

void ProgressBar::Draw() {
  // Clamped so the bar cannot overflow. Position 50 of 200 gives 50 * 30 / 200 = 7 marks and 25
  // percent.
  const uint64_t position = std::min(m_position, m_total);
  std::string bar(position * kBarWidth / m_total, '#');
  bar.resize(kBarWidth, '-');
  const std::string percent = std::to_string(position * 100 / m_total);
  // One write, or the line would flicker.
  *m_terminal << std::string(kEraseLine) + m_title + " [" + bar + "] " + percent +
                     "%  Ctrl-C cancels"
              << std::flush;
  m_isVisible = true;
}

void ProgressBar::Erase() {
  // The flag is set only by Draw, which needs a terminal, so the pointer is not null here.
  if (std::exchange(m_isVisible, false)) *m_terminal << kEraseLine << std::flush;
}

}  // namespace inlet::cli
