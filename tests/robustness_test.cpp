// These tests look for crashes and leaks above all, so they say most under the asan preset.
#include <dlfcn.h>

#include <filesystem>
#include <optional>
#include <set>

#include "customization/customizations.h"
#include "harness.h"
#include "host/application.h"
#include "host/call_gate.h"
#include "support/import.h"

namespace inlet::test {
namespace {

TEST(Robustness, SurvivesWhatTheFuzzersFound) {
  for (const auto& [name, input] : ReadFolder("fuzz/finds")) {
    // The start of a find's name selects the reader that gets it, and any other name goes to the
    // import of parts. Nothing is compared: a find passes when its reader returns.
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

/// A call of each of the host's services that the tour's features use, so that each is refused in
/// turn. An insertion leaves the document's customizations alone, and the key table takes more
/// than a style's shortcut key only when keys are bound in full.
struct TourCall {
  enum When { kAlways, kOnOpen, kWithAllKeys };
  std::string_view operation;
  When when = kAlways;
};
constexpr TourCall kTourCalls[] = {{"CreateTopLevelVmlShape"},
                                   {"CreateEmbedded"},
                                   {"SetLinkInfo"},
                                   {"LoadFromPropertyBag"},
                                   {"AddChart"},
                                   {"AttachTextBoxStory"},
                                   {"LinkTextBoxes"},
                                   {"GetKeyTable", TourCall::kOnOpen},
                                   {"SetToolbars", TourCall::kOnOpen},
                                   {"SetRibbon", TourCall::kOnOpen},
                                   {"AddRibbonImage", TourCall::kOnOpen},
                                   {"AddKeyBinding", TourCall::kWithAllKeys}};

struct TourImport {
  uint32_t mode;
  bool bindsAllKeys = false;
};

class FailingHost : public testing::TestWithParam<TourImport> {};

// Imports the tour once with every host call granted, to count the calls, and then once per call
// with just that one refused. This relies on each import making its calls in the same order.
TEST_P(FailingHost, GetsAResultWhicheverCallItRefuses) {
  const std::string tour = Package::FromFolder("examples/tour").Build(Package::kStored);
  const bool inserts = GetParam().mode != mode::kOpen;
  // Lives until the test ends, so it covers every import below.
  std::optional<FullKeyBindings> allKeys;
  if (GetParam().bindsAllKeys) allKeys.emplace();
  const auto importTour = [&](const host::CallGate::Keeper& keeper) {
    Imported doc;
    if (inserts) doc.Import(Package(Para("ab")));
    // Made only after the first import, so the calls that fill the document with "ab" are neither
    // counted nor refused. It ends with the lambda, before the next import begins.
    const host::CallGate gate(keeper);
    // Position 1 of an insertion lies between the "a" and the "b".
    return doc.TryImport(host::Source(StreamOf(tour)),
                         {.mode = GetParam().mode, .position = inserts ? 1 : kNoPosition});
  };

  std::set<std::string, std::less<>> asked;
  int calls = 0;
  EXPECT_EQ(importTour([&](std::string_view operation) {
              asked.emplace(operation);
              ++calls;
              return S_OK;
            }),
            S_OK);
  for (const TourCall& call : kTourCalls) {
    const bool isMade = call.when == TourCall::kAlways ||
                        (call.when == TourCall::kOnOpen && !inserts) ||
                        (call.when == TourCall::kWithAllKeys && GetParam().bindsAllKeys);
    // Fails only for a call that this mode should make and did not. Without this check, a feature
    // dropped from the tour would silently go untested.
    EXPECT_TRUE(asked.contains(call.operation) || !isMade) << call.operation;
  }

  int failedImports = 0;
  for (int refused = 0; refused < calls; ++refused) {
    int call = 0;
    // With three calls, the rounds refuse call 0, 1 and 2 in turn and grant the others. An import
    // may get over a refusal and still succeed, so the test asks only that some of them fail.
    failedImports +=
        Failed(importTour([&](auto) { return call++ == refused ? E_OUTOFMEMORY : S_OK; }));
  }
  EXPECT_GT(failedImports, 0);
}

INSTANTIATE_TEST_SUITE_P(Robustness, FailingHost,
                         testing::Values(TourImport{mode::kOpen}, TourImport{mode::kOpen, true},
                                         TourImport{mode::kInsert}));

TEST(Robustness, UnloadsAndLoadsAgain) {
  // A copy, since other tests keep the plug-in itself loaded.
  const TemporaryFile library("");
  // The temporary file is there already, so the copy has to overwrite it.
  copy_file(host::Plugin::DefaultPath(), library.Path(),
            std::filesystem::copy_options::overwrite_existing);
  const TemporaryFile tour(Package::FromFolder("examples/tour").Build());
  const host::Source source(FromUtf8(tour.Path()));

  // The plain import comes again after the threaded one, to show that the library still loads and
  // works after threads were used.
  for (const uint32_t flags : {0u, import_flag::kThreaded, 0u}) {
    {
      // The inner scope releases the document and its application before the check below, which
      // would otherwise find the library still in use.
      const auto document = MakeCom<host::Document>(MakeCom<host::Application>(library.Path()));
      document->SetImportFlags(flags);
      EXPECT_EQ(host::Import(*document, source), S_OK);
      FormatId format = FormatId::Any;
      EXPECT_EQ(host::DetectFormat(*document, source, format), S_OK);  // leaves a cached package
    }
    // RTLD_NOLOAD loads nothing and gives a handle only if the library is still in memory, so null
    // proves that it was unloaded.
    EXPECT_EQ(dlopen(library.Path().c_str(), RTLD_LAZY | RTLD_NOLOAD), nullptr);
  }
}

}  // namespace
}  // namespace inlet::test
