/*
 * Runs the import on the worker inside a COM apartment and keeps one result for the caller to read
 * after the wait.
 */
#include "framework/threading/open_job.h"

#include "framework/guarded.h"
#include "platform/os/apartment.h"
#include "platform/os/scope_exit.h"

namespace inlet {

void NTxOpenDataInner::Run() noexcept {
  m_progress.AddPosition(1);
  m_result = Guarded(E_FAIL, [this] { return RunImportOnWorker(); });
  if (Succeeded(m_result) && m_progress.IsCancelled()) m_result = kCancelled;
}

HRESULT NTxOpenDataInner::RunImportOnWorker() const {
  CoInitialize();
  // Runs also when the import throws.
  const ScopeExit uninitialize(CoUninitialize);
  return m_import();
}

}  // namespace inlet
