/*
 * Builds the storage of a VBA project from the sections of a fuzzer's input and scans it for
 * control indexes. The first section becomes the dir stream and each later one a module stream
 * named by its heading line. All streams are written before the scan starts.
 */
#include "customization/vba/project_reader.h"
#include "harness.h"
#include "support/storage.h"

namespace inlet::fuzz {
namespace {

/// What one input may unpack. An import would allow more, but the fuzzer had better move on.
constexpr uint64_t kUnpackBudget = uint64_t{64} << 20;

constexpr std::string_view kModuleStart = "\n#";

ByteView AsByteView(std::string_view bytes) {
  return {reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()};
}

}  // namespace

void ScanVbaProject(std::string_view input) {
  const ComPtr<IStorage> project = test::NewStorage();
  ComPtr<IStorage> vba;
  project->CreateStorage(u"VBA", vba);
  std::string_view rest = input;
  size_t end = rest.find(kModuleStart);
  test::PutStream(*vba, u"dir", AsByteView(rest.substr(0, end)));
  while (end != std::string_view::npos) {
    rest.remove_prefix(end + kModuleStart.size());
    const size_t nameEnd = rest.find('\n');
    // A last heading without a line end has no content, so no stream is made for it.
    if (nameEnd == std::string_view::npos) break;
    const std::string_view name = rest.substr(0, nameEnd);
    rest.remove_prefix(nameEnd + 1);
    end = rest.find(kModuleStart);
    test::PutStream(*vba, FromUtf8(name), AsByteView(rest.substr(0, end)));
  }

  uint64_t left = kUnpackBudget;
  ControlIndexMap indexes;
  ScanVbaProjectControls(
      project.Get(),
      [&](uint64_t bytes) {
        // Comparing before subtracting keeps the unsigned count from wrapping. A request for
        // exactly what is left is granted and leaves 0.
        if (bytes > left) return false;
        left -= bytes;
        return true;
      },
      indexes);
}

}  // namespace inlet::fuzz
