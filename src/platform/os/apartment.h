// A thread's membership of the component runtime. The two calls nest.
#pragma once

#include "platform/os/hresult.h"

namespace inlet {

/// S_FALSE when the thread was already initialised.
HRESULT CoInitialize();
void CoUninitialize();

}  // namespace inlet
