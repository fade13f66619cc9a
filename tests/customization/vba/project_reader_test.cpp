#include "customization/vba/project_reader.h"

#include <gmock/gmock.h>

#include "support/vba_project.h"

namespace inlet::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;
using vba::DirRecords;
using vba::Source;

ControlIndexMap Scan(IStorage* project) {
  ControlIndexMap indexes;
  ScanVbaProjectControls(
      project, [](uint64_t) { return true; }, indexes);
  return indexes;
}

TEST(VbaProject, ScansTheModulesInTheOrderOfTheirNames) {
  // Alpha comes before Zeta, so Zeta's index stays.
  EXPECT_THAT(Scan(vba::ThreeModules().Get()),
              ElementsAre(Pair(u"CommandButton1", 0), Pair(u"Frame1", 3), Pair(u"TextBox2", 12)));
}

TEST(VbaProject, FindsNothingWithoutADirContainer) {
  EXPECT_THAT(Scan(vba::ThreeModules(0x02).Get()), IsEmpty());

  const auto noVba = NewStorage();
  PutStream(*noVba, u"dir", vba::Compress("x"));
  ControlIndexMap indexes;
  EXPECT_EQ(ScanVbaProjectControls(
                noVba.Get(), [](uint64_t) { return true; }, indexes),
            E_FAIL);
  EXPECT_EQ(ScanVbaProjectControls(
                nullptr, [](uint64_t) { return true; }, indexes),
            E_FAIL);
}

TEST(VbaProject, PassesOverEachModuleThatCannotBeRead) {
  DirRecords dir;
  dir.Information(1252, 7)
      .Module("Beyond", "Beyond", 1000)
      .Module("NoStream", "", 0)
      .Module("Missing", "Missing", 0)
      .Module("Folder", "Folder", 0)
      .Module("Fine", "Fine", 3);
  dir.Short(0x03, 1).Module("UnknownPage", "UnknownPage", 0).End();
  const auto project = vba::Project(dir, {{"Beyond", Source("A", "1"), 0},
                                          {"Fine", Source("C", "3"), 3},
                                          {"UnknownPage", Source("D", "4"), 0}});
  ComPtr<IStorage> vba, folder;
  project->OpenStorage(u"VBA", vba);
  vba->CreateStorage(u"Folder", folder);
  EXPECT_THAT(Scan(project.Get()), ElementsAre(Pair(u"C", 3)));
}

TEST(VbaProject, KeepsTheModulesBeforeARecordThatIsCutShort) {
  DirRecords dir;
  dir.Information(1252, 2).Module("First", "First", 0).Number(0x0C, 7);
  // A size that the stream cannot hold: only what arrives is allocated.
  Bytes records = dir.Get();
  AppendFields(records, uint16_t{0x0D}, uint32_t{0xFFFFFFFF});
  AppendBytes(records, AsBytes(std::string_view("short")));
  const auto project = vba::Project(dir, {{"First", Source("A", "1"), 0}});
  ComPtr<IStorage> vba;
  project->OpenStorage(u"VBA", vba);
  PutStream(*vba, u"dir", vba::Compress(records));
  EXPECT_THAT(Scan(project.Get()), ElementsAre(Pair(u"A", 1)));
}

TEST(VbaProject, ReadsNamesAndSourcesInTheProjectsCodePage) {
  // "Кнопка" in Windows-1251, and "Ä" in the ANSI code page, which a project without a code page
  // record has.
  const std::string button = "\xCA\xED\xEE\xEF\xEA\xE0";
  DirRecords cyrillic;
  cyrillic.Information(1251, 1).Module("\xCC\xEE\xE4\xF3\xEB\xFC", "\xCC\xEE\xE4", 0).End();
  EXPECT_THAT(Scan(vba::Project(cyrillic, {{"Мод", Source(button, "4"), 0}}).Get()),
              ElementsAre(Pair(u"Кнопка", 4)));

  DirRecords ansi;
  ansi.Module("M\xC4", "M\xC4", 0).End();
  EXPECT_THAT(Scan(vba::Project(ansi, {{"MÄ", Source("\xC4", "5"), 0}}).Get()),
              ElementsAre(Pair(u"Ä", 5)));
}

TEST(VbaProject, StopsTheScanWhereTheImportMayUnpackNoMore) {
  // Bomb unpacks to a hundred chunks of 4,096 bytes; the limit refuses such a chunk, but would
  // still take the few bytes of Zeta: the scan stops at the first refusal and keeps Alpha's index.
  DirRecords dir;
  dir.Information(1252, 3).Module("Alpha", "Alpha", 0).Module("Bomb", "Bomb", 0);
  dir.Module("Zeta", "Zeta", 0).End();
  const auto project =
      vba::Project(dir, {{"Alpha", Source("A", "1"), 0}, {"Zeta", Source("Z", "2"), 0}});
  ComPtr<IStorage> vbaStorage;
  project->OpenStorage(u"VBA", vbaStorage);
  Bytes bomb = vba::Hex("01");
  AppendBytes(bomb, vba::Repeat(vba::Hex("03 B0 02 41 FC 0F"), 100));
  PutStream(*vbaStorage, u"Bomb", bomb);

  uint64_t left = 10 * vba::kChunkSize;
  int refusals = 0;
  ControlIndexMap indexes;
  const ChargeUnpacked charge = [&](uint64_t bytes) {
    if (bytes > left) return ++refusals, false;
    left -= bytes;
    return true;
  };
  NDxVbaProjectReader reader(*project, charge);
  EXPECT_EQ(reader.Read(indexes), S_OK);
  EXPECT_THAT(indexes, ElementsAre(Pair(u"A", 1)));
  EXPECT_TRUE(reader.IsOverBudget());
  EXPECT_EQ(refusals, 1);
}

TEST(VbaControlAttributes, TakeTheNameToTheCommaAndTheNumberAfterIt) {
  const std::u16string kMarker = u"Attribute VB_Control = \"";
  const struct {
    std::u16string text;
    ControlIndexMap indexes;
  } kCases[] = {
      {kMarker + u"CommandButton1, 0, 0, MSForms, CommandButton\"", {{u"CommandButton1", 0}}},
      {kMarker + u"TextBox2, 12, 1, MSForms, TextBox\"", {{u"TextBox2", 12}}},
      {kMarker + u"Long, 345, 1\"", {{u"Long", 345}}},
      {kMarker + u"Huge, 123456789012345, 1\"", {{u"Huge", INT32_MAX}}},
      {kMarker + u"Word, x, 1\"", {{u"Word", 0}}},
      {kMarker + u"Last,", {{u"Last", 0}}},
      {kMarker + u"Last, ", {{u"Last", 0}}},
      {u"before " + kMarker + u"NoComma", {}},
      {u"Attribute VB_Control = A, 1", {}},
      {kMarker + u"A, 1\"\r\n" + kMarker + u"B, 2\"\r\n" + kMarker + u"A, 3\"",
       {{u"A", 3}, {u"B", 2}}},
      {kMarker + u"A, 1\"\r\n" + kMarker + u"B" + u"\r\n" + kMarker + u"C", {{u"A", 1}}},
      {kMarker + u"A, 1\"\r\n" + std::u16string(1, u'\0') + kMarker + u"B, 2\"", {{u"A", 1}}},
      {kMarker + u"A" + std::u16string(1, u'\0') + u", 4\"", {}},
      {kMarker + u"A, 5" + std::u16string(1, u'\0') + u"6\"", {{u"A", 5}}},
  };
  for (const auto& [text, expected] : kCases) {
    ControlIndexMap indexes;
    ParseVbControlAttributes(text, indexes);
    EXPECT_EQ(indexes, expected) << ToUtf8(text);
  }
}

}  // namespace
}  // namespace inlet::test
