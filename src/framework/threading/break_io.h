// The progress and cancel object of a threaded import.
#pragma once

#include <memory>

#include "framework/threading/progress_block.h"
#include "platform/host/progress.h"
#include "platform/os/com_object.h"

namespace inlet {

class NTxThreadPool;

class NTxBreakIO final : public ComObject<IBreakIO> {
 public:
  /// Starts at position 0 of `total`. The pool must stay until `Unlink`.
  NTxBreakIO(std::shared_ptr<ProgressBlock> block, NTxThreadPool& pool, uint64_t total);

  /// Ends the object's part in the import, since the host may keep it.
  void Unlink() { m_pool = nullptr; }

  bool IsCancelled() override;
  bool WasCancelled() override { return m_wasCancelled; }
  void CallOnMainThread(MainThreadCall& call) override;
  HRESULT GetMainThreadResult() override;
  void AddPosition(uint64_t amount) override;
  void SetPercent(uint64_t percent) override;
  HRESULT AdvanceStage(uint64_t unitCount) override;
  void AddUnits(uint64_t unitCount) override;

 private:
  enum class Stage { Settings, Definitions, Body, Finish };

  bool IsLinked() const { return m_pool != nullptr; }
  uint64_t GetRemainder() const { return m_block->total - m_block->position; }
  void SetProgressPosition(uint64_t position);

  const std::shared_ptr<ProgressBlock> m_block;
  std::atomic<NTxThreadPool*> m_pool;
  std::atomic<bool> m_wasCancelled = false;
  uint64_t m_step = 1;  // what one unit adds to the position
  Stage m_stage = Stage::Settings;
};

}  // namespace inlet
