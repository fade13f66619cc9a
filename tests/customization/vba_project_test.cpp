#include "support/vba_project.h"

#include <gmock/gmock.h>

#include "host/import/import_site.h"
#include "support/import.h"
#include "support/json_matcher.h"

namespace inlet::test {
namespace {

using testing::HasSubstr;
using vba::Hex;
using vba::WithProject;

constexpr const char* kFiveStreams =
    "['/PROJECT','/VBA/Alpha','/VBA/ThisDocument','/VBA/Zeta','/VBA/dir']";

/// The paths of the streams that the host keeps.
std::string StreamPaths(const Imported& doc) {
  std::string paths = "[";
  for (int i = 0;; ++i) {
    const std::string path = doc.Json("/macros/streams/" + std::to_string(i) + "/path");
    if (path.empty()) break;
    paths += (i ? "," : "") + path;
  }
  return paths + "]";
}

TEST(Macros, ReachTheHostWholeAsTheyAre) {
  const Bytes file = ToCompoundFile(*vba::ThreeModules());
  const auto doc = Import(WithProject(file));
  EXPECT_THAT(StreamPaths(doc), IsJson(kFiveStreams));
  EXPECT_THAT(doc.Json("/macros/storages"),
              IsJson("[{'path': '/VBA', 'classId': '{00000000-0000-0000-0000-000000000000}'}]"));

  // The host's copy is a storage of its own, with the same bytes in each stream.
  const ComPtr<IStorage> kept = doc.Host().Get<host::ImportSite>().GetVbaProject();
  ASSERT_TRUE(kept);
  ComPtr<IStorage> vba;
  ASSERT_EQ(kept->OpenStorage(u"VBA", vba), S_OK);
  const auto original = vba::ThreeModules();
  ComPtr<IStorage> originalVba;
  original->OpenStorage(u"VBA", originalVba);
  EXPECT_EQ(GetStream(*vba, u"Zeta"), GetStream(*originalVba, u"Zeta"));
  EXPECT_THAT(doc.Json("/macros/streams/0/size"), IsJson("17"));
}

TEST(Macros, AreKeptByTheHostOnlyAsAStorage) {
  Imported doc;
  auto& site = doc.Host().Get<host::ImportSite>();
  VARIANT number(int32_t{1});
  EXPECT_EQ(site.GetProperty(SiteProperty::VbaProject, 0, number), E_INVALIDARG);
  VARIANT storage{ComPtr<IUnknown>(NewStorage())};
  EXPECT_EQ(site.GetProperty(SiteProperty::VbaProject, 0, storage), S_OK);
  EXPECT_TRUE(site.GetVbaProject());
}

TEST(Macros, ReachTheHostWhateverTheScanFinds) {
  const auto doc = Import(WithProject(ToCompoundFile(*vba::ThreeModules(0x02))));
  EXPECT_THAT(StreamPaths(doc), IsJson(kFiveStreams));
}

TEST(Macros, GiveTheFormControlsTheirIndexes) {
  // A control that the macros do not name takes the first index that they leave free.
  const Bytes file = ToCompoundFile(*vba::ThreeModules());
  const std::pair<std::string, std::string> kCases[] = {
      {"CommandButton1", "0"}, {"TextBox2", "12"}, {"Frame1", "3"}, {"Other", "1"}};
  for (const auto& [name, index] : kCases) {
    const std::string control =
        "<w:p><w:r><w:object><v:shape id=\"c1\"/><w:control r:id=\"none\" "
        "w:name=\"" +
        name + "\" w:shapeid=\"c1\"/></w:object></w:r></w:p>";
    const auto doc = Import(WithProject(file, vba::kMacroDocumentType, control));
    EXPECT_EQ(doc.Json("/objects/0/controlIndex"), index) << name;
  }
}

TEST(Macros, ComeOnlyFromADocumentOrTemplateThatSaysItHasThem) {
  const Bytes file = ToCompoundFile(*vba::ThreeModules());
  const std::string kPlain = "application/vnd.openxmlformats-officedocument.wordprocessingml.";
  const struct {
    std::string type;
    bool hasMacros;
  } kCases[] = {
      {vba::kMacroDocumentType, true},
      {vba::kMacroTemplateType, true},
      {"APPLICATION/VND.MS-WORD.DOCUMENT.MACROENABLED.MAIN+XML", true},
      {kPlain + "document.main+xml", false},
      {kPlain + "template.main+xml", false},
  };
  for (const auto& [type, hasMacros] : kCases) {
    Imported doc;
    EXPECT_EQ(doc.TryImport(WithProject(file, type)), S_OK);
    EXPECT_EQ(doc.Json("/macros") != "null", hasMacros) << type;
    EXPECT_EQ(doc.Problems(), hasMacros ? ""
                                        : "word/vbaProject.bin: a document that is not "
                                          "macro-enabled carries macros; they are left out")
        << type;
  }
}

TEST(Macros, ComeWithAnInsertButNotWithAContentOnlyRead) {
  const Package package = WithProject(ToCompoundFile(*vba::ThreeModules()));
  auto doc = Import(Para("ab"));
  doc.Insert(package, 1);
  EXPECT_THAT(StreamPaths(doc), IsJson(kFiveStreams));

  NTxCaptureObject capture;
  EXPECT_EQ(Import(package, {.mode = mode::kContentOnly, .capture = &capture}).Json("/macros"),
            "null");
}

TEST(Macros, ThatAreNoSoundCompoundFileAreReportedAndTheImportGoesOn) {
  Bytes file = ToCompoundFile(*vba::ThreeModules());
  file.resize(600);
  Package package = WithProject(file);
  package.File(Package::kMainPart, Root("w:document", "<w:body>" + Para("text") + "</w:body>"),
               vba::kMacroDocumentType);
  Imported doc;
  EXPECT_EQ(doc.TryImport(package), S_OK);
  EXPECT_EQ(doc.MainText(), "text¶");
  EXPECT_EQ(doc.Json("/macros"), "null");
  EXPECT_EQ(doc.Problems(), "word/vbaProject.bin: the macros are no sound compound file");
}

TEST(Macros, StopTheScanWhenTheyUnpackToTooMuch) {
  // One module stream of a thousand chunks, each of six bytes that unpack to 4,096, and named by
  // so many modules that together they pass what one import may unpack.
  vba::DirRecords dir;
  dir.Information(1252, 40);
  for (int i = 0; i < 40; ++i) dir.Module("Bomb" + std::to_string(100 + i), "Bomb", 0);
  dir.End();
  const auto project = vba::Project(dir, {});
  ComPtr<IStorage> vbaStorage;
  project->OpenStorage(u"VBA", vbaStorage);
  Bytes bomb = Hex("01");
  AppendBytes(bomb, vba::Repeat(Hex("03 B0 02 41 FC 0F"), 1000));
  PutStream(*vbaStorage, u"Bomb", bomb);

  // The limit is the import's: once the macros have used it up, the body cannot be read either.
  Imported doc;
  EXPECT_EQ(doc.TryImport(WithProject(ToCompoundFile(*project))), E_FAIL);
  EXPECT_EQ(doc.Problems(), "word/vbaProject.bin: the package inflates to too much data");
  EXPECT_THAT(StreamPaths(doc), HasSubstr("/VBA/Bomb"));
}

}  // namespace
}  // namespace inlet::test
