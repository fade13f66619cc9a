/*
 * Counts nested calls per thread; a surplus CoUninitialize leaves the count at zero.
 */
#include "platform/os/apartment.h"

namespace inlet {
namespace {

thread_local int initializeCount = 0;

}  // namespace

HRESULT CoInitialize() { return initializeCount++ == 0 ? S_OK : S_FALSE; }

void CoUninitialize() {
  if (initializeCount > 0) --initializeCount;
}

}  // namespace inlet
