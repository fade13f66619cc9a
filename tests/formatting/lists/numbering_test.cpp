/*
 * Builds numbering parts from small XML helpers, imports them with paragraphs that use them, and
 * checks the lists, levels and paragraph properties that the host ends up with. A paragraph names
 * a numbering, which names an abstract numbering and may override some of its levels; the tests
 * follow that path, including missing, repeated, circular and very long references. Most
 * paragraphs consist only of their mark, so a paragraph's index is also its text position.
 */
#include <cstdint>

#include "host/lists.h"
#include "platform/host/properties/paragraph.h"
#include "support/import.h"
#include "support/styles.h"

namespace inlet::test {
namespace {

std::string NumPr(int numId, std::string_view level = "0") {
  // An empty level leaves w:ilvl out altogether, which is not the same as level 0: a style may
  // then supply the level.
  const std::string ilvl =
      level.empty() ? "" : R"(<w:ilvl w:val=")" + std::string(level) + R"("/>)";
  return "<w:numPr>" + ilvl + R"(<w:numId w:val=")" + std::to_string(numId) + R"("/></w:numPr>)";
}

std::string Item(int numId, std::string_view level = "0") { return P("", NumPr(numId, level)); }

std::string Abstract(int id, std::string_view content) {
  return R"(<w:abstractNum w:abstractNumId=")" + std::to_string(id) + R"(">)" +
         std::string(content) + "</w:abstractNum>";
}

std::string Num(int id, int abstractId, std::string_view overrides = "") {
  return R"(<w:num w:numId=")" + std::to_string(id) + R"("><w:abstractNumId w:val=")" +
         std::to_string(abstractId) + R"("/>)" + std::string(overrides) + "</w:num>";
}

std::string Lvl(int index, std::string_view content) {
  return R"(<w:lvl w:ilvl=")" + std::to_string(index) + R"(">)" + std::string(content) + "</w:lvl>";
}

/// The host's level for the first of paragraphs that are only their marks.
NTxListLevelRecord LevelOf(const Imported& doc, Position paragraph, int32_t level) {
  NTxListLevelRecord record;
  INTxHostList* list = doc.ParagraphBag(paragraph).Get(paragraph::kList);
  // Without a list the expectation fails and the default record is returned, so the caller's
  // checks still run without a null pointer being used.
  EXPECT_TRUE(list && Succeeded(list->GetLevels(level, {&record, 1})));
  return record;
}

NTxListLevelRecord ConvertLevel(std::string_view content) {
  return LevelOf(
      Import(Package(Item(1)).Part("numbering", Abstract(0, Lvl(2, content)) + Num(1, 0))), 0, 2);
}

// Shared by many tests, which rely on its gaps: level 1 has no start, level 2 does not exist, and
// level 3 has a start of 4 but no text.
const std::string kOutline =
    Abstract(7, R"(<w:nsid w:val="8000ABCD"/><w:name w:val="Outline"/>)" +
                    Lvl(0, R"(<w:start w:val="1"/><w:lvlText w:val="%1"/>)") +
                    Lvl(1, R"(<w:lvlText w:val="%1.%2."/><w:lvlJc w:val="right"/>)") +
                    Lvl(3, R"(<w:start w:val="4"/>)"));

constexpr std::string_view kStartAtFive =
    R"(<w:lvlOverride w:ilvl="0"><w:startOverride w:val="5"/></w:lvlOverride>)";

TEST(Numbering, SharesOneListUnlessANumberingOverridesIt) {
  // Numberings 1 and 2 share the list of abstract numbering 7, while 3 gets a derived list for its
  // override. Numbering 4 has an override too, but no paragraph uses it, so there are two lists
  // and not three.
  const auto doc =
      Import(Package(Item(1) + Item(2, "1") + Item(3) + Item(3, ""))
                 .Part("numbering", kOutline + Num(1, 7) + Num(2, 7) + Num(3, 7, kStartAtFive) +
                                        Num(4, 7, kStartAtFive)));
  const auto lists = doc.Host().Get<host::ListService>().GetLists();
  ASSERT_EQ(lists.size(), 2U);
  // So the bags below hold all of a pointer that 32 bits cannot hold.
  EXPECT_GT(reinterpret_cast<uintptr_t>(lists[0].Get()), uintptr_t{UINT32_MAX});
  // Each pair is the expected list index and level of one paragraph. The last paragraph gives no
  // level and gets 0.
  const std::pair<size_t, int32_t> items[]{{0, 0}, {0, 1}, {1, 0}, {1, 0}};
  for (Position i = 0; const auto& [list, level] : items) {
    EXPECT_EQ(doc.ParagraphBag(i).Get(paragraph::kList), lists[list].Get());
    EXPECT_EQ(doc.ParagraphBag(i++).Find(paragraph::kListLevel), level);
  }

  EXPECT_EQ(doc.Json("/lists/0/name") + doc.Json("/lists/0/nsid"), R"("Outline""0x8000ABCD")");
  EXPECT_EQ(
      doc.Json("/lists/0/levels/1"),
      R"({"text":"\u0001.\u0002.","positions":[1,3,0,0,0,0,0,0,0],"numberFormat":0,"suffix":0,)"
      R"("justification":2,"start":0,"paragraph":{"properties":{}},"run":{"properties":{}}})");
  EXPECT_EQ(doc.Json("/lists/0/levels/2"), "{}");
  EXPECT_EQ(LevelOf(doc, 0, 3).start, 4);
  EXPECT_EQ(LevelOf(doc, 0, 0).start, 1);
  // The override changes only the start; the level's text still comes from the base list.
  EXPECT_EQ(LevelOf(doc, 2, 0).start, 5);
  EXPECT_EQ(LevelOf(doc, 2, 0).text.text, u"\1");
  // The two values are joined: the base is list 0 and the id adds nothing, because a plain import
  // does not name a derived list.
  EXPECT_EQ(doc.Json("/lists/1/base") + doc.Json("/lists/1/id"), "0");
  EXPECT_EQ(doc.Json("/stories/0/paragraphs/2/properties/list"), "1");
}

TEST(Numbering, NamesADerivedListOnlyWhenInserting) {
  const auto package = Package(Item(3)).Part("numbering", kOutline + Num(3, 7, kStartAtFive));
  // Inserting into an existing document does name it, by the number of its numbering.
  EXPECT_EQ(Import(Para("x")).Insert(package, 0).Json("/lists/1/id"), "3");
}

TEST(Numbering, LetsAnOverrideReplaceALevel) {
  // Level 0 has both a start override and a whole level, and the level wins: its start is 9, not
  // 5, and its text is empty instead of inherited. Level 1 gets 0 rather than 6, since its
  // replacement gives no start. The empty override of level 3 leaves the base's 4 alone.
  const std::string overrides =
      R"(<w:lvlOverride w:ilvl="0"><w:startOverride w:val="5"/>)" +
      Lvl(0, R"(<w:start w:val="9"/>)") +
      R"(</w:lvlOverride><w:lvlOverride w:ilvl="1"><w:startOverride w:val="6"/>)" +
      Lvl(1, R"(<w:lvlText w:val="x"/>)") + R"(</w:lvlOverride><w:lvlOverride w:ilvl="3"/>)";
  const auto doc = Import(Package(Item(1)).Part("numbering", kOutline + Num(1, 7, overrides)));
  EXPECT_EQ(LevelOf(doc, 0, 0).start, 9);
  EXPECT_EQ(LevelOf(doc, 0, 0).text.text, u"");
  EXPECT_EQ(LevelOf(doc, 0, 1).start, 0);
  EXPECT_EQ(LevelOf(doc, 0, 1).text.text, u"x");
  EXPECT_EQ(LevelOf(doc, 0, 3).start, 4);
}

TEST(Numbering, ConvertsEveryPartOfALevel) {
  const auto doc = Import(Package(Item(1)).Part("numbering", Abstract(0, Lvl(2, R"(
      <w:start w:val="3"/><w:numFmt w:val="bullet"/><w:lvlRestart w:val="1"/><w:isLgl/>
      <w:suff w:val="nothing"/><w:lvlText w:val="o"/><w:legacy w:legacy="1" w:legacySpace="120" w:legacyIndent="360"/>
      <w:lvlJc w:val="center"/><w:pPr><w:pStyle w:val="Normal"/><w:keepNext/></w:pPr><w:rPr><w:b/></w:rPr>)")) +
                                                                 Num(1, 0)));
  EXPECT_EQ(
      doc.Json("/lists/0/levels/2"),
      R"({"text":"o","positions":[0,0,0,0,0,0,0,0,0],"numberFormat":23,"suffix":2,"justification":1,)"
      R"("start":3,"legal":true,"restartLimit":1,"legacy":{"space":120,"indent":360},)"
      R"("paragraph":{"properties":{"keepWithNext":true}},"run":{"properties":{"bold":true}}})");
  // This is the level with index 2, which restarts after the level directly above it anyway, so a
  // value of 2 sets no limit, whereas the 1 above does.
  EXPECT_FALSE(ConvertLevel(R"(<w:lvlRestart w:val="2"/>)").hasRestartLimit);
}

TEST(Numbering, GivesTheHostsCodesForNumberFormats) {
  // The last two rows fall back to 0, the code that a level without a format also has. "none" has
  // a code of its own and must not end up there.
  const std::pair<std::string, int> formats[]{
      {"upperRoman", 1},     {"chineseCountingThousand", 39},
      {"koreanDigital", 41}, {"hebrew2", 47},
      {"thaiLetters", 53},   {"vietnameseCounting", 56},
      {"russianUpper", 59},  {"none", 0x7FFF},
      {"bahtText", 0},       {"unheardOf", 0}};
  for (const auto& [name, code] : formats) {
    EXPECT_EQ(ConvertLevel(R"(<w:numFmt w:val=")" + name + R"("/>)").numberFormat, code) << name;
  }
}

TEST(Numbering, TellsNoListFromAnUnknownOne) {
  const auto doc =
      Import(Package(Item(0) + Item(9, "") + Item(2)).Part("numbering", kOutline + Num(2, 99)));
  // Numbering 0 stores a null list, which says that the paragraph has none. The unknown numbering
  // 9 stores neither a list nor a level, so anything inherited would still apply.
  EXPECT_EQ(doc.ParagraphBag(0).Find(paragraph::kList), nullptr);
  EXPECT_FALSE(doc.ParagraphBag(1).Has(paragraph::kList));
  EXPECT_FALSE(doc.ParagraphBag(1).Has(paragraph::kListLevel));
  EXPECT_FALSE(LevelOf(doc, 2, 0).paragraphBag);  // its abstract numbering is missing
  // Here the package has no numbering part at all.
  EXPECT_FALSE(Import(Item(1)).ParagraphBag(0).Has(paragraph::kList));
}

TEST(Numbering, FindsTheFirstOfEachIdInAnyOrder) {
  const auto starting = [](int start) {
    return Lvl(0, R"(<w:start w:val=")" + std::to_string(start) + R"("/>)");
  };
  // The ids are out of order and some repeat. Numbering 9 must take its first entry, abstract
  // numbering 5, and the first entry of that, which starts at 5; later duplicates would give 3 or
  // 50.
  const auto doc =
      Import(Package(Item(9) + Item(2) + Item(4) + Item(7))
                 .Part("numbering", Abstract(5, starting(5)) + Abstract(3, starting(3)) +
                                        Abstract(5, starting(50)) + Num(9, 5) + Num(2, 3) +
                                        Num(9, 3) + Num(4, 5) + Num(7, 8)));
  for (const auto& [paragraph, start] : {std::pair{0, 5}, {1, 3}, {2, 5}}) {
    EXPECT_EQ(LevelOf(doc, paragraph, 0).start, start) << paragraph;
  }
  EXPECT_FALSE(LevelOf(doc, 3, 0).paragraphBag);  // its abstract numbering is missing
}

TEST(Numbering, TakesItsLevelsThroughANumberingStyle) {
  const auto link = [](const std::string& id) {
    // The level beside the link is a marker: a start of 9 shows that the abstract numbering's own
    // levels were used, and 4 that the link led to the outline.
    return R"(<w:numStyleLink w:val=")" + id + R"("/>)" + Lvl(3, R"(<w:start w:val="9"/>)");
  };
  const auto style = [](const std::string& id, int numId) {
    return R"(<w:style w:type="numbering" w:styleId=")" + id + R"("><w:pPr>)" + NumPr(numId) +
           "</w:pPr></w:style>";
  };
  const auto doc =
      Import(Package(Item(1) + Item(2) + Item(3))
                 .Part("styles", style("Real", 7) + style("Loop", 2))
                 .Part("numbering", kOutline + Abstract(1, link("Real")) +
                                        Abstract(2, link("Loop")) + Abstract(3, link("Missing")) +
                                        Num(1, 1) + Num(2, 2) + Num(3, 3) + Num(7, 7)));
  // Style Real leads through numbering 7 to the outline. Loop leads back to the abstract numbering
  // that names it and Missing does not exist, so both fall back to their own levels.
  EXPECT_EQ(LevelOf(doc, 0, 3).start, 4);
  EXPECT_EQ(LevelOf(doc, 1, 3).start, 9);
  EXPECT_EQ(LevelOf(doc, 2, 3).start, 9);
}

TEST(Numbering, LeavesTheLevelToAStyleThatGivesOne) {
  const auto doc =
      Import(Package(P("", R"(<w:pStyle w:val="S"/>)" + NumPr(1, "")))
                 .Part("styles",
                       R"(<w:style w:type="paragraph" w:styleId="S"><w:name w:val="S"/><w:pPr>)" +
                           NumPr(1, "3") + "</w:pPr></w:style>")
                 .Part("numbering", kOutline + Num(1, 7)));
  // A level of 0 stored on the paragraph would hide the style's level 3, so nothing is stored and
  // the lookup goes on to the style.
  EXPECT_FALSE(doc.ParagraphBag(0).Has(paragraph::kListLevel));
  EXPECT_EQ(doc.ParagraphBag(0).Resolve(paragraph::kListLevel), 3);
  // The numbering part does not mention S; the list's level gets the name from the style that uses
  // it.
  EXPECT_EQ(doc.Json("/lists/0/levels/3/style"), R"("S")");
}

TEST(Numbering, SkipsLevelsOutOfRange) {
  // Levels run from 0 to 8. Those outside are skipped without disturbing level 8, and an override
  // for level 9 does not count as one, so no derived list is made. The paragraph keeps its list
  // although its own level is out of range.
  const auto doc = Import(
      Package(Item(1, "2000000000"))
          .Part(
              "numbering",
              Abstract(0, Lvl(2000000000, "") + Lvl(-1, "") + Lvl(9, "") +
                              Lvl(8, R"(<w:start w:val="8"/>)")) +
                  Num(1, 0,
                      R"(<w:lvlOverride w:ilvl="9"><w:startOverride w:val="5"/></w:lvlOverride>)")));
  EXPECT_EQ(LevelOf(doc, 0, 8).start, 8);
  EXPECT_EQ(doc.Json("/lists/1"), "");
}

TEST(Numbering, LevelThatNamesANumberingGetsItsListUnlessItIsBeingConverted) {
  const auto naming = [](int level, int numId) {
    return Lvl(level, "<w:pPr>" + NumPr(numId, "") + "</w:pPr>");
  };
  // Converting numbering 1 leads to 2, which names 1 again and then 3. So 3 is finished first as
  // list 0, then 2 as list 1 and 1 as list 2. The reference from 2 back to 1 finds no finished
  // list and stays null, which ends the cycle.
  const auto doc = Import(Package(Item(1)).Part(
      "numbering", Abstract(0, naming(0, 2)) + Abstract(5, naming(0, 1) + naming(1, 3)) +
                       Abstract(6, "") + Num(1, 0) + Num(2, 5) + Num(3, 6)));

  // A list is made once its levels are converted, so the one that a level names comes first.
  const auto lists = doc.Host().Get<host::ListService>().GetLists();
  ASSERT_EQ(lists.size(), 3U);
  EXPECT_EQ(doc.ParagraphBag(0).Get(paragraph::kList), lists[2].Get());
  const auto levelList = [&](size_t list, int32_t level) {
    NTxListLevelRecord record;
    EXPECT_TRUE(Succeeded(lists[list]->GetLevels(level, {&record, 1})));
    return record.paragraphBag.Get(paragraph::kList);
  };
  EXPECT_EQ(levelList(2, 0), lists[1].Get());
  EXPECT_EQ(levelList(1, 1), lists[0].Get());
  EXPECT_EQ(levelList(1, 0), nullptr);  // numbering 1 was still being converted
}

TEST(Numbering, LevelsAlikeNameTheListThatTheirNumberingHasWhenEachIsConverted) {
  const std::string names = NumPr(1, "");
  const std::string namedBefore =
      "<w:pPrChange w:author='A'><w:pPr>" + names + "</w:pPr></w:pPrChange>";
  for (const bool isFormer : {false, true}) {
    const std::string naming = Lvl(0, "<w:pPr>" + (isFormer ? namedBefore : names) + "</w:pPr>");
    // Both abstract numberings hold the same level XML, which names numbering 1. During the
    // conversion of numbering 1 its own list does not exist yet, but for numbering 2 it does. A
    // result reused just because the XML is alike would carry the null over.
    const auto doc = Import(
        Package(Item(1) + Item(2))
            .Part("numbering", Abstract(0, naming) + Abstract(5, naming) + Num(1, 0) + Num(2, 5)));
    const auto named = [&](Position paragraph) {
      const lum::NPropertyBagRef bag = LevelOf(doc, paragraph, 0).paragraphBag;
      // The properties from before a tracked change are in the parent bag.
      return (isFormer ? bag.GetParentBag() : bag).Get(paragraph::kList);
    };
    EXPECT_EQ(named(0), nullptr) << isFormer;
    EXPECT_EQ(named(1), doc.ParagraphBag(0).Get(paragraph::kList)) << isFormer;
  }
}

TEST(Numbering, LevelsAlikeNameACharacterStyleOnlyOnceTheSheetHasIt) {
  const std::string names = Val("rStyle", "Em");
  const std::string namedBefore = "<w:rPrChange w:author='A'>" + RPr(names) + "</w:rPrChange>";
  for (const bool isFormer : {false, true}) {
    const std::string level = Lvl(0, RPr(isFormer ? namedBefore : names));
    // Listed comes before Em in the styles, so numbering 1 is converted when Em is not there yet.
    // The paragraph uses numbering 2, whose identical level must be resolved anew to find Em.
    const auto doc = Import(
        Styled(ParagraphStyle("Listed", PPr(NumPr(1))) + CharacterStyle("Em"), Item(2))
            .Part("numbering", Abstract(0, level) + Abstract(5, level) + Num(1, 0) + Num(2, 5)));
    // The first list is made while the styles are read; the second names the host's style.
    const lum::NPropertyBagRef bag = LevelOf(doc, 0, 0).runBag;
    EXPECT_EQ(StyleName(isFormer ? bag.GetParentBag() : bag), "Em") << isFormer;
  }
}

TEST(Numbering, SurvivesALongChainOfLevelsThatNameLists) {
  std::string numbering;
  // Each level names the next numbering, so converting the first could nest 20,000 deep and
  // overflow the stack instead of failing an expectation. The last one names 20001, which does not
  // exist, and that ends the chain.
  for (int i = 1; i <= 20'000; ++i) {
    numbering += Abstract(i, Lvl(0, "<w:pPr>" + NumPr(i + 1) + "</w:pPr>")) + Num(i, i);
  }
  const auto doc = Import(Package(Item(1) + Item(2)).Part("numbering", numbering));
  EXPECT_TRUE(LevelOf(doc, 1, 0).paragraphBag);
}

TEST(Numbering, FailsTheImportWithoutAnAbstractId) {
  // The first part lacks the abstract numbering's own id, the second the reference to one. Both
  // stop the import with E_FAIL, but the paragraph inserted before the numbered one stays.
  for (const std::string_view numbering : {"<w:abstractNum/>", R"(<w:num w:numId="1"/>)"}) {
    Imported doc;
    EXPECT_EQ(doc.TryImport(Package(Para("a") + Item(1)).Part("numbering", numbering)), E_FAIL);
    EXPECT_NE(doc.Problems().find("w:abstractNumId"), std::string::npos);
    EXPECT_EQ(doc.MainText(), "a¶");
  }
}

TEST(Numbering, IsLeftOutWhereTheHostHasNoLists) {
  Imported doc;
  // The service has to be withdrawn before the import. The paragraph then comes in without a list.
  doc.Host().Withdraw(INTxListService::kIid);
  doc.Import(Package(Item(1)).Part("numbering", kOutline + Num(1, 7)));
  EXPECT_FALSE(doc.ParagraphBag(0).Has(paragraph::kList));
}

}  // namespace
}  // namespace inlet::test
