/*
 * Calls the plugin's detection, import and export functions, partly through the import helper and
 * partly through the raw function pointers, and checks the status, the format and the text left in
 * the host. The cache tests follow a package from the format check to the import: a check opens
 * it, an import from the same unchanged source takes it over, and the end of the import or an
 * explicit drop releases it.
 */
#include <fstream>

#include "filter/package_opener.h"
#include "host/application.h"
#include "host/call_gate.h"
#include "support/import.h"

namespace inlet::test {
namespace {

constexpr const char* kTemplateType =
    "application/vnd.openxmlformats-officedocument.wordprocessingml.template.main+xml";

Package OfType(const std::string& contentType) {
  return Package().File(Package::kMainPart, Root("w:document", ""), contentType);
}

TEST(Detection, AnswersFromTheContentTypeAndTheIdAskedFor) {
  using enum FormatId;
  // An empty `found` means that detection must refuse. A template asked for as SecondDocument is
  // answered with SecondTemplate, but asked for as Document or SecondTemplate it is refused. The
  // upper-case row shows that content types are compared without regard to case.
  const struct {
    const char* contentType;
    FormatId asked;
    std::optional<FormatId> found;
  } cases[] = {
      {kTemplateType, Any, Template},
      {kTemplateType, Template, Template},
      {kTemplateType, SecondDocument, SecondTemplate},
      {kTemplateType, Document, std::nullopt},
      {kTemplateType, SecondTemplate, std::nullopt},
      {"APPLICATION/VND.MS-WORD.DOCUMENT.MACROENABLED.MAIN+XML", Any, MacroDocument},
      {"application/vnd.ms-word.template.macroEnabledTemplate.main+xml", Any, MacroTemplate},
      {"application/xml", Any, std::nullopt},
  };
  for (const auto& [contentType, asked, found] : cases) {
    FormatId format = asked;
    const host::Source source(OfType(contentType).ToStream());
    EXPECT_EQ(DetectFormat(Imported().Host(), source, format), found ? S_OK : E_UNEXPECTED);
    // A refusal must leave the caller's format as it was, hence the fallback to `asked`.
    EXPECT_EQ(format, found.value_or(asked)) << contentType;
  }
}

TEST(Exports, RefuseWhatTheyDoNotKnow) {
  Imported doc;
  for (const uint32_t id : {0x30100008, 0x3010000F, 0x30100027}) {
    EXPECT_EQ(doc.TryImport(Package(Para("a")), {.format = FormatId{id}}), E_FAIL);
  }
  // The unknown ids are refused before any text reaches the host.
  EXPECT_EQ(doc.MainText(), "");

  const host::Plugin& plugin = doc.Host().GetOwner().GetPlugin();
  // The pointer leads to an object that is no source of any kind, so the kind has to be rejected
  // before the pointer is used.
  const NTxImportSource unknownKind{SourceKind{16}, &doc};
  FormatId format = FormatId::Any;
  EXPECT_EQ(plugin.formatCorrect(&unknownKind, nullptr, &format), E_UNEXPECTED);
  EXPECT_EQ(plugin.builtinExport(FormatId::Document, nullptr, nullptr, nullptr), E_NOTIMPL);
}

TEST(Exports, TakeEveryKindOfSource) {
  const Package package(Para("a"));
  const TemporaryFile file(package.Build());
  ComPtr<IStorage> storage;
  ASSERT_EQ(host::Source::WrapInStorage(*package.ToStream(), storage), S_OK);
  // One package as a path, a stream and a storage. Each gets a new document, since a shared one
  // would collect the text of all three.
  for (const auto& source : {host::Source(FromUtf8(file.Path())), host::Source(package.ToStream()),
                             host::Source(storage)}) {
    Imported doc;
    EXPECT_EQ(doc.TryImport(source, {.format = FormatId::SecondTemplate}), S_OK);
    EXPECT_EQ(doc.MainText(), "a¶");
  }

  // The variable now holds a new storage without a package in it.
  StgCreateDocfile(storage);
  EXPECT_EQ(Imported().TryImport(host::Source(storage)), E_UNEXPECTED);
  EXPECT_EQ(Imported().TryImport(host::Source(u"/no/such/file")), E_UNEXPECTED);
}

TEST(Exports, LetNoExceptionOut) {
  Imported doc;
  int texts = 0;
  const host::CallGate gate([&](std::string_view operation) {
    // The first insertion passes and the second throws from inside a host call. The import must
    // turn that into E_FAIL, and the text already inserted stays.
    if (operation == "InsertText" && ++texts == 2) throw std::bad_alloc();
    return S_OK;
  });
  EXPECT_EQ(doc.TryImport(Package(Para("a") + Para("b"))), E_FAIL);
  EXPECT_EQ(doc.MainText(), "a¶");
}

TEST(PackageCache, DoesNotMistakeAReusedBufferForTheOldFile) {
  const TemporaryFile first(OfType(kTemplateType).Build());
  const TemporaryFile second(Package(Para("second")).Build());
  WStr buffer = FromUtf8(first.Path());
  const NTxImportSource source{SourceKind::Path, buffer.data()};
  Imported doc;
  const host::Plugin& plugin = doc.Host().GetOwner().GetPlugin();

  FormatId format = FormatId::Document;
  // A template does not satisfy a request for Document, but this call has already opened the first
  // file under the buffer's address.
  EXPECT_EQ(plugin.formatCorrect(&source, nullptr, &format), E_UNEXPECTED);
  // Copies in place instead of assigning, so the pointer held by `source` stays valid and
  // unchanged while the path differs.
  FromUtf8(second.Path()).copy(buffer.data(), buffer.size());
  format = FormatId::Any;
  EXPECT_EQ(plugin.formatCorrect(&source, nullptr, &format), S_OK);
  // An answer from the first file would be Template here.
  EXPECT_EQ(format, FormatId::Document);

  const auto target = MakeCom<host::ImportTarget>(doc.Host(), host::ImportOptions{});
  EXPECT_EQ(plugin.builtinImport(format, nullptr, &source, target.Get()), S_OK);
  EXPECT_EQ(doc.MainText(), "second¶");
}

TEST(PackageCache, OpensASourceOnceUntilItChangesOrIsDropped) {
  const TemporaryFile file(Package().Build());
  const host::Source source(FromUtf8(file.Path()));
  const auto open = [](const host::Source& from) {
    return OpenPackageBySource(from.Describe(), FormatId::Document, nullptr).package;
  };

  // Holding this pointer keeps the package alive, so its address cannot be reused and the
  // inequalities below prove that a new package was opened.
  const auto package = open(source);
  ASSERT_TRUE(package);
  EXPECT_EQ(open(source), package);
  // The same path text in another buffer.
  const host::Source sameText = source;  // NOLINT(performance-unnecessary-copy-initialization)
  EXPECT_NE(open(sameText), package);
  DropCachedPackage(sameText.Describe());

  // The temporary stream closes at the end of the statement, so the longer content is in the file
  // before the next open.
  std::ofstream(file.Path(), std::ios::binary) << Package(Para("longer")).Build();
  const auto changed = open(source);
  EXPECT_NE(changed, package);
  DropCachedPackage(source.Describe());
  // The drop released the cache's reference and only `changed` is left.
  EXPECT_EQ(changed.use_count(), 1);
}

TEST(PackageCache, HoldsAStreamFromTheCheckUntilTheImportEnds) {
  const ComPtr<IStream> stream = Package().ToStream();
  // Release returns the count that remains, so the pair reads the current number of references
  // without changing it.
  const auto holders = [&] { return stream->AddRef(), stream->Release(); };
  const host::Source source(stream);
  // Taken once `source` exists, so that any reference it holds belongs to the baseline.
  const uint32_t before = holders();
  Imported doc;
  FormatId format = FormatId::Any;
  DetectFormat(doc.Host(), source, format);
  EXPECT_GT(holders(), before);
  doc.TryImport(source);
  EXPECT_EQ(holders(), before);
}

}  // namespace
}  // namespace inlet::test
