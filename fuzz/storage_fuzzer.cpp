// Raw bytes as a compound file, which embedded objects, controls and macros come in.
#include <cstdint>

#include "harness.h"

extern "C" int LLVMFuzzerTestOneInput(const char* data, size_t size) {
  inlet::fuzz::LoadCompoundFile({data, size});
  return 0;
}
