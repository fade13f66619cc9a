// Raw bytes as the macros' "dir" stream and module streams: their decompression, the walk over the
// records and the scan of the sources.
#include <cstdint>

#include "harness.h"

extern "C" int LLVMFuzzerTestOneInput(const char* data, size_t size) {
  inlet::fuzz::ScanVbaProject({data, size});
  return 0;
}
