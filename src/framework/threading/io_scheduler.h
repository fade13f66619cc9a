// Joins an open job to the thread pool, and shows its progress on the host's wait indicator.
#pragma once

#include "framework/threading/input_filter.h"
#include "framework/threading/progress_block.h"

namespace inlet {

class NTxOpenDataInner;
class NTxThreadPool;

/// How the wait looks to the user.
struct WaitUi {
  ComPtr<INTxWaitIndicator> indicator;  // may be null
  WStr title;
  WaitMode mode = WaitMode::DiscardInput;
};

class NIOScheduler final : public TaskScheduler, private IThreadpoolSink {
 public:
  NIOScheduler(NTxOpenDataInner& job, ProgressBlock& progress, WaitUi ui)
      : m_job(job), m_progress(progress), m_ui(std::move(ui)) {}

  /// Runs the job on one worker. The worker is done and the pool reset however this ends.
  void RunOpenJobAndWait(NTxThreadPool& pool);

 private:
  IThreadpoolSink& GetSink() override { return *this; }
  void RunWorkItem() noexcept override;

  void OnWaitStart() override { Show(WaitPhase::Start, m_progress.position); }
  void OnTick() override { Show(WaitPhase::Tick, m_progress.position); }
  void OnWaitFinish() override { Show(WaitPhase::Finish, m_progress.total - 1); }
  std::chrono::milliseconds GetTickInterval() const override;
  bool CanCancel() const override { return true; }
  void Cancel() override { m_progress.isCancelled = m_ui.mode != WaitMode::DiscardInput; }
  void Abort() noexcept override { m_progress.isCancelled = true; }
  void CallMainThreadProc(MainThreadCall& call) noexcept override;

  void PrepareWaitUi(INTxWaitIndicator& indicator) const;
  void Show(WaitPhase phase, uint64_t position) const;

  NTxOpenDataInner& m_job;
  ProgressBlock& m_progress;
  const WaitUi m_ui;
};

}  // namespace inlet
