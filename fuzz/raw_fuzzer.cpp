// Raw bytes as a source: ZIP archives and compound files.
#include <cstdint>

#include "harness.h"

extern "C" int LLVMFuzzerTestOneInput(const char* data, size_t size) {
  inlet::fuzz::ImportRawBytes({data, size});
  return 0;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  return LLVMFuzzerTestOneInput("", 0);  // loads the plug-in before its counters are looked for
}
