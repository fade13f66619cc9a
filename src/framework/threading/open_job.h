// The task that the worker of a threaded import runs.
#pragma once

#include <functional>

#include "platform/host/progress.h"

namespace inlet {

class NTxOpenDataInner {
 public:
  NTxOpenDataInner(std::function<HRESULT()> import, IBreakIO& progress)
      : m_import(std::move(import)), m_progress(progress) {}

  /// An exception becomes E_FAIL and a cancelled success `kCancelled`; a failure keeps its code.
  void Run() noexcept;
  HRESULT GetResult() const { return m_result; }

 private:
  HRESULT RunImportOnWorker() const;

  const std::function<HRESULT()> m_import;
  IBreakIO& m_progress;
  HRESULT m_result = S_OK;
};

}  // namespace inlet
