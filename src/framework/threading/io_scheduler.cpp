/*
 * Hands one job to a single worker and redraws the host's wait indicator as the pool reports
 * start, ticks and finish. The pool calls back into this object in two roles: on the worker to run
 * the job, and on the waiting thread as the sink.
 */
#include "framework/threading/io_scheduler.h"

#include "framework/threading/main_thread_proc.h"
#include "framework/threading/open_job.h"
#include "framework/threading/thread_pool.h"
#include "platform/os/scope_exit.h"

namespace inlet {
namespace {

constexpr std::chrono::milliseconds kTickInterval{100};

template <class Value>
void Set(INTxWaitIndicator& indicator, WaitValue what, Value value) {
  indicator.SetValue(what, static_cast<uint32_t>(value));
}

}  // namespace

void NIOScheduler::RunOpenJobAndWait(NTxThreadPool& pool) {
  const ScopeExit reset([&] { pool.Reset(); });
  pool.StartThreads(1, ThreadPriority::AboveNormal);
  // The pool reports the start only if the job outlasts its first check, so the indicator is also
  // set up here, before the worker runs.
  OnWaitStart();
  pool.Dispatch(*this);
  pool.WaitForThreads(m_ui.mode);
  OnWaitFinish();
}

void NIOScheduler::RunWorkItem() noexcept { m_job.Run(); }

std::chrono::milliseconds NIOScheduler::GetTickInterval() const { return kTickInterval; }

void NIOScheduler::CallMainThreadProc(MainThreadCall& call) noexcept {
  // The worker reads this through NTxBreakIO::GetMainThreadResult, as CallOnMainThread itself
  // returns nothing.
  m_progress.mainThreadResult = NTxMainThreadProc::Dispatch(call);
}

void NIOScheduler::PrepareWaitUi(INTxWaitIndicator& indicator) const {
  indicator.Begin();
  Set(indicator, WaitValue::Caption, WaitCaption::Opening);
  if (m_ui.mode == WaitMode::EscapeCancels) {
    Set(indicator, WaitValue::Caption, WaitCaption::EscapeCancels);
  }
}

void NIOScheduler::Show(WaitPhase phase, uint64_t position) const {
  if (!m_ui.indicator) return;
  INTxWaitIndicator& indicator = *m_ui.indicator;
  PrepareWaitUi(indicator);
  Set(indicator, WaitValue::Phase, phase);
  Set(indicator, WaitValue::Done, position);
  Set(indicator, WaitValue::Total, m_progress.total.load());
  if (phase == WaitPhase::Start) indicator.SetText(WaitValue::Title, m_ui.title);
  indicator.Commit();
}

}  // namespace inlet
