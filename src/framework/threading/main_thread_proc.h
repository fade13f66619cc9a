// Carries out the calls that a worker must leave to the main thread.
#pragma once

#include "platform/host/progress.h"

namespace inlet {

struct NTxMainThreadProc {
  /// A call that throws gives E_FAIL, and no storage.
  static HRESULT Dispatch(MainThreadCall& call) noexcept;
};

/// Makes a temporary storage that holds a link to a file, from the path's text alone. The storage
/// is handed out also when a later step fails.
HRESULT CreateOleLinkObject(WStrView path, bool asIcon, ComPtr<IStorage>& storage);

}  // namespace inlet
