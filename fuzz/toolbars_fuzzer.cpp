// Raw bytes as a command-bar part, the binary records of a document's custom toolbars.
#include <cstdint>

#include "harness.h"

extern "C" int LLVMFuzzerTestOneInput(const char* data, size_t size) {
  inlet::fuzz::ReadToolbarPart({data, size});
  return 0;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  return LLVMFuzzerTestOneInput("\x12", 1);  // loads the plug-in before its counters are looked for
}
