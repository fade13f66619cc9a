// The XML of a document's parts, in a sound package, imported in any mode at any position.
#include <algorithm>
#include <cstdint>

#include "harness.h"
#include "xml_mutator.h"

namespace {

size_t CopyOut(const std::string& text, char* data, size_t maxSize) {
  return text.copy(data, maxSize);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const char* data, size_t size) {
  inlet::fuzz::ImportParts({data, size});
  return 0;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  return LLVMFuzzerTestOneInput("", 0);  // loads the plug-in before its counters are looked for
}

extern "C" size_t LLVMFuzzerCustomMutator(char* data, size_t size, size_t maxSize, uint32_t seed) {
  const std::string_view input(data, size);
  return CopyOut(inlet::fuzz::Mutate(input, seed), data, maxSize);
}

extern "C" size_t LLVMFuzzerCustomCrossOver(const char* data, size_t size, const char* donor,
                                            size_t donorSize, char* out, size_t maxSize,
                                            uint32_t seed) {
  return CopyOut(inlet::fuzz::Graft({data, size}, {donor, donorSize}, seed), out, maxSize);
}
