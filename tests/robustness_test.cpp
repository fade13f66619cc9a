// These tests look for crashes and leaks above all, so they say most under the asan preset.
#include <dlfcn.h>

#include <filesystem>

#include "harness.h"
#include "host/application.h"
#include "host/call_gate.h"
#include "support/import.h"

namespace inlet::test {
namespace {

TEST(Robustness, SurvivesWhatTheFuzzersFound) {
  for (const auto& [name, input] : ReadFolder("fuzz/finds")) {
    if (name.starts_with("raw-")) {
      fuzz::ImportRawBytes(input);
    } else if (name.starts_with("storage-")) {
      fuzz::LoadCompoundFile(input);
    } else if (name.starts_with("vba-")) {
      fuzz::ScanVbaProject(input);
    } else if (name.starts_with("toolbars-")) {
      fuzz::ReadToolbarPart(input);
    } else {
      fuzz::ImportParts(input);
    }
  }
}

class FailingHost : public testing::TestWithParam<uint32_t> {};

TEST_P(FailingHost, GetsAResultWhicheverCallItRefuses) {
  const std::string tour = Package::FromFolder("examples/tour").Build(Package::kStored);
  const bool inserts = GetParam() != mode::kOpen;
  int failedImports = 0;

  for (int refused = 0;; ++refused) {
    Imported doc;
    if (inserts) doc.Import(Package(Para("ab")));
    int calls = 0;
    const host::CallGate gate([&](auto) { return calls++ == refused ? E_OUTOFMEMORY : S_OK; });
    const HRESULT result = doc.TryImport(
        host::Source(StreamOf(tour)), {.mode = GetParam(), .position = inserts ? 1 : kNoPosition});
    if (calls <= refused) {
      EXPECT_EQ(result, S_OK);
      break;
    }
    failedImports += Failed(result);
  }
  EXPECT_GT(failedImports, 0);
}

INSTANTIATE_TEST_SUITE_P(Robustness, FailingHost, testing::Values(mode::kOpen, mode::kInsert));

TEST(Robustness, UnloadsAndLoadsAgain) {
  // A copy, since other tests keep the plug-in itself loaded.
  const TemporaryFile library("");
  copy_file(host::Plugin::DefaultPath(), library.Path(),
            std::filesystem::copy_options::overwrite_existing);
  const TemporaryFile tour(Package::FromFolder("examples/tour").Build());
  const host::Source source(FromUtf8(tour.Path()));

  for (const uint32_t flags : {0u, import_flag::kThreaded, 0u}) {
    {
      const auto document = MakeCom<host::Document>(MakeCom<host::Application>(library.Path()));
      document->SetImportFlags(flags);
      EXPECT_EQ(host::Import(*document, source), S_OK);
      FormatId format = FormatId::Any;
      EXPECT_EQ(host::DetectFormat(*document, source, format), S_OK);  // leaves a cached package
    }
    EXPECT_EQ(dlopen(library.Path().c_str(), RTLD_LAZY | RTLD_NOLOAD), nullptr);
  }
}

}  // namespace
}  // namespace inlet::test
