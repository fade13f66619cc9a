/*
 * Imports runs, paragraphs and tables with tracked formatting changes and checks how present and
 * former properties are split between two bags. The former properties form the parent bag, and the
 * present bag above it keeps only what differs. Something that was lost must therefore be written
 * out with its inherited or default value, since the former value would otherwise show through.
 * Changes of style are the exception, as the two sides are then not compared.
 */
#include "platform/host/properties/run.h"
#include "platform/host/properties/table.h"
#include "platform/host/styles.h"
#include "support/import.h"
#include "support/markup.h"

namespace inlet::test {
namespace {

/// The children of a property element whose properties were `former` before a tracked change.
std::string Changed(const std::string& element, const std::string& now, const std::string& former) {
  return now + Tracked(element + "Change", "Ann", Tag(element, former));
}

// Style K supplies keepNext and a size of 30 half-points, stored as 300, and list 1 supplies a
// left indent of 720. The tests use them as inherited values.
Imported ImportWithStyles(const std::string& body) {
  Package package(body);
  package.Part("styles", R"(
      <w:style w:type="paragraph" w:styleId="K"><w:name w:val="K"/><w:pPr><w:keepNext/></w:pPr>
        <w:rPr><w:sz w:val="30"/></w:rPr></w:style>
      <w:style w:type="character" w:styleId="C"><w:name w:val="C"/></w:style>)");
  package.Part("numbering", R"(
      <w:abstractNum w:abstractNumId="0"><w:lvl w:ilvl="0"><w:pPr><w:ind w:left="720"/></w:pPr>
      </w:lvl></w:abstractNum><w:num w:numId="1"><w:abstractNumId w:val="0"/></w:num>)");
  return Import(package);
}

const std::string kStyleK = "<w:pStyle w:val='K'/>";

TEST(ChangeReduction, RunKeepsOnlyItsDifferences) {
  const auto bag =
      Import(P(R("x", Changed("rPr", "<w:b/>",
                              "<w:b/><w:i/><w:sz w:val='28'/><w:color w:val='FF0000'/>"))))
          .RunBag(0);
  // Bold is the same on both sides and is left to the parent bag. Italic, size and color exist
  // only in the former properties, so they are reset to false, 210 and the automatic foreground.
  EXPECT_FALSE(bag.Has(run::kBold));
  EXPECT_EQ(bag.Find(run::kItalic), false);
  EXPECT_EQ(bag.Find(run::kFontSize), 210);
  ASSERT_TRUE(bag.Get(run::kColor));
  EXPECT_EQ(+bag.Get(run::kColor)->value, static_cast<uint32_t>(AutoColor::Foreground));
  EXPECT_NE(+bag.Get(run::kRevision)->formatChange.author, kNoAuthor);

  const auto former = bag.GetParentBag();
  EXPECT_TRUE(former.Get(run::kBold) && former.Get(run::kItalic));
  EXPECT_EQ(former.Get(run::kFontSize), 280);
}

TEST(ChangeReduction, InheritedValueIsWrittenOutOverAFormerDirectOne) {
  const auto doc =
      ImportWithStyles(P(R("x", Changed("rPr", "", "<w:sz w:val='20'/>")),
                         Changed("pPr", kStyleK, kStyleK + "<w:keepNext w:val='0'/>")));
  // Neither value is set directly any more. Both come from K, and have to be written out to cover
  // the former 200 and false. The style itself is unchanged and so is not repeated.
  EXPECT_EQ(doc.RunBag(0).Find(run::kFontSize), 300);
  EXPECT_EQ(doc.ParagraphBag(0).Find(paragraph::kKeepWithNext), true);
  EXPECT_FALSE(doc.ParagraphBag(0).Has(paragraph::kStyle));
}

TEST(ChangeReduction, ChangeOfNothingDisappearsButAnInsertionStays) {
  const std::string same = "<w:jc w:val='center'/><w:tabs><w:tab w:val='left' w:pos='9'/></w:tabs>";
  // The mark carries a real insertion next to a change from bold to bold. Dropping the empty
  // change must not take Bob's insertion with it.
  const std::string mark = Tag("rPr", Tracked("ins", "Bob") + Changed("rPr", "<w:b/>", "<w:b/>"));
  const auto doc = Import(P("", mark + Changed("pPr", same, same)));

  const auto bag = doc.ParagraphBag(0);
  // Without a difference there is no parent bag, so the direct properties have to stay in the
  // paragraph's own bag.
  EXPECT_FALSE(bag.GetParentBag() || bag.Has(paragraph::kChange));
  EXPECT_EQ(bag.Get(paragraph::kAlignment), paragraph::Alignment::Center);
  EXPECT_EQ(doc.Json("/stories/0/paragraphs/0/mark"),
            R"({"properties":{"revision":{"insertion":{"author":"Bob"}},"bold":true}})");
}

TEST(ChangeReduction, WhatAParagraphLostBecomesItsDefault) {
  const auto bag = ImportWithStyles(P("", Changed("pPr", "", R"(
      <w:widowControl/><w:outlineLvl w:val="1"/><w:tabs><w:tab w:val="left" w:pos="9"/></w:tabs>
      <w:pBdr><w:top w:val="single" w:sz="8"/></w:pBdr><w:numPr><w:numId w:val="1"/></w:numPr>)")))
                       .ParagraphBag(0);
  // Each default needs an explicit form. Outline level 10 lies beyond the nine heading levels, the
  // left indent goes back to 0 because the list's 720 left with the list, and the tabs and border
  // become an empty table and a border of zero width.
  EXPECT_EQ(bag.Find(paragraph::kWidowControl), false);
  EXPECT_EQ(bag.Find(paragraph::kOutlineLevel), 10);
  EXPECT_EQ(bag.Find(paragraph::kLeftIndent), 0);
  EXPECT_EQ(bag.Find(paragraph::kList), nullptr);
  ASSERT_TRUE(bag.Get(paragraph::kTabs) && bag.Get(paragraph::kTopBorder));
  EXPECT_EQ(+bag.Get(paragraph::kTabs)->count, 0);
  EXPECT_EQ(+bag.Get(paragraph::kTopBorder)->width, 0);
}

TEST(ChangeReduction, SectionBreakDoesNotGetBackWhatItsParagraphLost) {
  const std::string mark = Tag("rPr", Changed("rPr", "", "<w:b/>"));
  const auto doc = Import(P("", mark + "<w:sectPr/>" + Changed("pPr", "", "<w:keepNext/>")));
  // Position 0 holds the section break here, and both the paragraph's and the mark's lost
  // properties must stay off on it.
  EXPECT_EQ(doc.ParagraphBag(0).Find(paragraph::kKeepWithNext), false);
  EXPECT_EQ(doc.RunBag(0).Find(run::kBold), false);
}

TEST(ChangeReduction, IndentOfTheListLevelCountsAsInherited) {
  const std::string list = "<w:numPr><w:ilvl w:val='0'/><w:numId w:val='1'/></w:numPr>";
  const auto bag =
      ImportWithStyles(P("", Changed("pPr", list + "<w:ind w:left='720'/>", list))).ParagraphBag(0);
  // The direct 720 equals what the former list level already gave, so it is no difference. The
  // list is still written out, but its unchanged level is not.
  EXPECT_TRUE(bag.Has(paragraph::kList));
  EXPECT_FALSE(bag.Has(paragraph::kLeftIndent) || bag.Has(paragraph::kListLevel));
}

TEST(ChangeReduction, NothingIsComparedAcrossAChangeOfStyle) {
  const auto doc = ImportWithStyles(
      P(R("x", Changed("rPr", "", "<w:b/>")), Changed("pPr", kStyleK, "<w:keepLines/>")) +
      P(R("y", Changed("rPr", "<w:i/>", "<w:rStyle w:val='C'/><w:i/><w:b/>"))));
  // The paragraph's style changed, so the lost keepLines is not reset to false, and neither is the
  // bold of the run within it. The former properties of the run are still kept as its parent.
  EXPECT_FALSE(doc.ParagraphBag(0).Has(paragraph::kKeepLines));
  EXPECT_FALSE(doc.RunBag(0).Has(run::kBold));
  EXPECT_TRUE(doc.RunBag(0).GetParentBag());
  // Position 2 is the run y, after x and its paragraph mark. Its character style was removed, so
  // italic is repeated although both sides have it, and the lost style is replaced by the default
  // one.
  EXPECT_TRUE(doc.RunBag(2).Has(run::kItalic));
  ASSERT_TRUE(doc.RunBag(2).Get(run::kStyle));
  EXPECT_EQ(doc.RunBag(2).Get(run::kStyle)->GetBuiltinIndex(), BuiltinStyle::DefaultParagraphFont);

  // So the former properties are not laid under the present ones either.
  EXPECT_EQ(doc.Json("/stories/0/paragraphs/0/properties/keepLines"), "");
  EXPECT_EQ(doc.Json("/stories/0/paragraphs/0/runs/0/properties/bold"), "");
  EXPECT_EQ(doc.Json("/stories/0/paragraphs/1/runs/0/properties/bold"), "");
}

TEST(ChangeReduction, TableThatLostItsBordersGetsEmptyOnes) {
  const std::string centered = "<w:jc w:val='center'/>";
  const std::string borders = "<w:tblBorders><w:top w:val='single' w:sz='8'/></w:tblBorders>";
  // Position 0 is the cell's paragraph. The table's properties are found on the row end mark at
  // position 1.
  const auto bag = Import(Tag("tbl", Tag("tblPr", Changed("tblPr", centered, centered + borders)) +
                                         Tag("tr", Tag("tc", P("")))))
                       .ParagraphBag(1);
  EXPECT_FALSE(bag.Has(table::kAlignment));
  ASSERT_TRUE(bag.Get(table::kBorders));
  // The lost borders are present with zero width, which hides the former ones that the parent bag
  // still holds.
  EXPECT_EQ(+bag.Get(table::kBorders)->top.width, 0);
  EXPECT_NE(+bag.GetParentBag().Get(table::kBorders)->top.width, 0);
}

}  // namespace
}  // namespace inlet::test
