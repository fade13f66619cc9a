// Runs an import on the library's worker while the calling thread keeps the host alive.
#pragma once

#include <functional>

#include "framework/threading/io_scheduler.h"

namespace inlet {

struct INTxHostDocument;

WaitUi GetWaitUi(INTxHostDocument& document, uint32_t importFlags);

/// `progress` holds the import's progress object for as long as `import` runs; so does the site, if
/// it takes one. While the worker serves another import, this one runs on the calling thread.
HRESULT RunThreadedImport(const std::function<HRESULT()>& import, ComPtr<IBreakIO>& progress,
                          IUnknown* site, WaitUi ui);

}  // namespace inlet
