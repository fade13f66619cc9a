/*
 * Checks how the styles of an inserted package meet those the host already has. Most tests prepare
 * a host document, flagging or protecting its styles where needed, insert a package at position 0
 * and read back the sheet or the inserted paragraphs. Styles are matched by name, and a clash is
 * settled by the host's flags, the import mode and whether the properties differ. The last two
 * tests make host calls fail through a gate during an import.
 */
#include "host/call_gate.h"
#include "host/settings/protection.h"
#include "host/styles/formatting.h"
#include "platform/host/properties/paragraph.h"
#include "platform/host/properties/run.h"
#include "support/markup.h"
#include "support/styles.h"

namespace inlet::test {
namespace {

// The paragraph takes two positions, the x and its mark, so the second of two inserted at 0 is
// found at index 2.
std::string In(std::string_view style) { return P(R("x"), Val("pStyle", style)); }

// w:sz counts half points and the host ten units for each of them, so 20 in the markup is 200
// here.
int32_t SizeOf(const Imported& doc, std::string_view style) {
  return StyleRunBag(doc, style).Get(run::kFontSize);
}

TEST(StyleInsert, KeepsTheHostsUserStylesAndAddsNewOnes) {
  auto doc = Import(Styled(DocDefaults("<w:rFonts w:ascii='Old'/>") + ParagraphStyle("Normal") +
                               ParagraphStyle("Body", Val("basedOn", "Normal") + SizePr(20)),
                           Para("z")));
  const lum::NPropertyBagRef body = StyleBag(doc, "Body");

  const std::string tabs = PPr("<w:tabs><w:tab w:val='left' w:pos='9'/></w:tabs>");
  // The incoming style has the id B but the name Body, and the name decides. Its paragraph gets
  // the host's Body, and the tabs which that style lacks are put on the paragraph itself.
  doc.Insert(
      Styled(DocDefaults("<w:rFonts w:ascii='New'/>") + ParagraphStyle("New", SizePr(30)) +
                 StyleXml("paragraph", "B", Val("basedOn", "New") + tabs + SizePr(40), "Body"),
             In("B") + In("New")),
      0);

  EXPECT_EQ(SizeOf(doc, "Body"), 200);
  EXPECT_TRUE(StyleBag(doc, "Body").HasSameValues(body));
  EXPECT_EQ(SizeOf(doc, "New"), 300);
  EXPECT_EQ(StyleName(doc.ParagraphBag(0)), "Body");
  EXPECT_TRUE(doc.ParagraphBag(0).Has(paragraph::kTabs));
  EXPECT_EQ(StyleName(doc.ParagraphBag(2)), "New");
  EXPECT_EQ(host::ResolveRunFont(doc.Host(), {}, {}, run::kAsciiFont),
            StyleRunBag(doc, "Normal").Get(run::kAsciiFont));
}

TEST(StyleInsert, OverwritesABuiltinStyleOnlyWhileItHasItsDefaultDefinition) {
  const std::string keep = PPr("<w:keepLines/>");
  Imported doc;
  // Heading 2 counts as changed by its flag. Heading 3 gets no flag from the test: being redefined
  // by the first insert is enough to keep the second from overwriting it.
  StyleOf(doc, "heading 2").SetFlags(style_flag::kChanged);
  doc.Insert(Styled(ParagraphStyle("heading 3", PPr("<w:keepNext/>"))), 0);
  StyleOf(doc, "Normal").SetFlags(style_flag::kChanged);

  doc.Insert(Styled(ParagraphStyle("Normal", keep) + ParagraphStyle("heading 1", keep) +
                    ParagraphStyle("heading 2", keep) + ParagraphStyle("heading 3", keep)),
             0);
  EXPECT_TRUE(StyleBag(doc, "heading 1").Has(paragraph::kKeepLines));
  for (const char* kept : {"Normal", "heading 2", "heading 3"}) {
    EXPECT_FALSE(StyleBag(doc, kept).Has(paragraph::kKeepLines)) << kept;
  }
}

TEST(StyleInsert, SetsTheLinksOfAChangedStyleOnlyWhenItsPropertiesDiffer) {
  const std::string keep = PPr("<w:keepLines/>");
  auto doc = Import(Styled(DocDefaults("") + ParagraphStyle("Same", keep + SizePr(20)) +
                           ParagraphStyle("Other", keep + SizePr(20)) +
                           CharacterStyle("SameRun", SizePr(20)) +
                           CharacterStyle("OtherRun", SizePr(20)) + TableStyle("Table")));
  for (const char* name : {"Same", "Other", "SameRun", "OtherRun", "Table"}) {
    StyleOf(doc, name).SetFlags(style_flag::kChanged);
  }

  const std::string next = Val("next", "New");
  // Same and SameRun repeat the host's properties, so their new next and basedOn are dropped.
  // Other and OtherRun differ in size, 22 against 20, and take the links, yet Other keeps the
  // host's 200. Table differs in its base alone, which does not count.
  doc.Insert(Styled(ParagraphStyle("New") + CharacterStyle("Run") + TableStyle("Grid") +
                    ParagraphStyle("Same", next + keep + SizePr(20)) +
                    ParagraphStyle("Other", next + keep + SizePr(22)) +
                    CharacterStyle("SameRun", Val("basedOn", "Run") + SizePr(20)) +
                    CharacterStyle("OtherRun", Val("basedOn", "Run") + SizePr(22)) +
                    TableStyle("Table", Val("basedOn", "Grid"))),
             0);
  EXPECT_EQ(StyleOf(doc, "Same").GetDefinition().next, nullptr);
  EXPECT_EQ(StyleOf(doc, "Other").GetDefinition().next, &StyleOf(doc, "New"));
  EXPECT_EQ(SizeOf(doc, "Other"), 200);
  EXPECT_EQ(StyleName(StyleBag(doc, "SameRun")), "");
  EXPECT_EQ(StyleName(StyleBag(doc, "OtherRun")), "Run");
  EXPECT_EQ(StyleName(StyleBag(doc, "Table")), "");
}

TEST(StyleInsert, GivesANewlyLinkedCharacterStyleTheHostsRunProperties) {
  auto doc = Import(Styled(ParagraphStyle("Body", SizePr(20))));
  // The host's Body has no linked style until this insert. BodyChar asks for 400 but ends with
  // 200, in agreement with the host's Body.
  doc.Insert(Styled(ParagraphStyle("Body", SizePr(40)) +
                    CharacterStyle("BodyChar", Val("link", "Body") + SizePr(40))),
             0);
  EXPECT_EQ(StyleOf(doc, "Body").GetDefinition().link, &StyleOf(doc, "BodyChar"));
  EXPECT_EQ(StyleBag(doc, "BodyChar").Get(run::kFontSize), 200);
}

TEST(StyleInsert, MakesNoLoopWithTheHostsOwnBases) {
  auto doc = Import(Styled(CharacterStyle("A", Val("basedOn", "B")) + CharacterStyle("B")));
  // The host's A rests on B. Taking the incoming base of B as well would close the circle, so B
  // stays without one.
  doc.Insert(Styled(CharacterStyle("A") + CharacterStyle("B", Val("basedOn", "A"))), 0);
  EXPECT_EQ(StyleName(StyleBag(doc, "A")), "B");
  EXPECT_EQ(StyleName(StyleBag(doc, "B")), "");
}

TEST(StyleInsert, TouchesNoHostStyleWhenAskedNotTo) {
  Imported doc;
  const std::string before = doc.Json("/styles/2");
  doc.Insert(Styled(ParagraphStyle("heading 1", PPr("<w:keepLines/>") + SizePr(40)) +
                        ParagraphStyle("New"),
                    In("heading 1") + In("New")),
             0, mode::kInsert | mode::kKeepHostStyles);
  EXPECT_EQ(doc.Json("/styles/2"), before);
  EXPECT_EQ(StyleName(doc.ParagraphBag(0)), "heading 1");
  EXPECT_EQ(StyleName(doc.ParagraphBag(2)), "New");
}

TEST(StyleInsert, TakesOnlyTheUnlockedStylesOfARestrictedDocument) {
  Imported doc;
  doc.Import(Styled(ParagraphStyle("Locked", "<w:locked/>") + ParagraphStyle("Free"), Para("z")));
  // Enforced after the opening import, when both styles are in the sheet. The lock that counts is
  // the host's: the incoming Locked carries none, and its text still falls back to Normal.
  doc.Host().Get<host::Protection>().SetFormattingEnforced(true);
  doc.Insert(Styled(ParagraphStyle("Locked") + ParagraphStyle("Free") + ParagraphStyle("New"),
                    In("Locked") + In("Free") + In("New")),
             0);
  EXPECT_EQ(StyleName(doc.ParagraphBag(0)), "Normal");
  EXPECT_EQ(StyleName(doc.ParagraphBag(2)), "Free");
  EXPECT_EQ(SheetOf(doc).Find(u"New"), nullptr);
}

TEST(StyleInsert, FlattensANewStyleAgainstAKeptBaseInACell) {
  auto doc = Import(
      Styled(DocDefaults("<w:rFonts w:ascii='Default'/>") +
                 ParagraphStyle("Normal", PPr("<w:keepNext/><w:bidi/>") +
                                              RPr("<w:rFonts w:ascii='Own' w:cs='Own'/><w:i/>")) +
                 CharacterStyle("Base", RPr("<w:b/>")),
             Para("z")));
  // New stays based on Normal, but on the host's. What the incoming Normal and defaults gave must
  // therefore be written into New, and what the host's Normal adds must be cancelled there.
  doc.Insert(Styled(DocDefaults(Val("kern", "3")) +
                    ParagraphStyle("Normal", PPr("<w:keepLines/><w:bidi/>") +
                                                 RPr(Val("sz", "30") + "<w:caps/>")) +
                    ParagraphStyle("New", Val("basedOn", "Normal") + SizePr(40)) +
                    ParagraphStyle("Derived", Val("basedOn", "New")) +
                    CharacterStyle("Base", RPr("<w:strike/>")) +
                    CharacterStyle("Em", Val("basedOn", "Base"))),
             0, mode::kCellInsert);

  const lum::NPropertyBagRef bag = StyleBag(doc, "New");
  EXPECT_EQ(StyleName(bag), "Normal");
  EXPECT_EQ(bag.Find(paragraph::kKeepLines), true);
  // An explicit false cancels the host's keepNext. Bidi is on in both versions of Normal, so New
  // needs no entry for it.
  EXPECT_EQ(bag.Find(paragraph::kKeepWithNext), false);
  EXPECT_FALSE(bag.Has(paragraph::kRightToLeft));

  const lum::NPropertyBagRef runs = StyleRunBag(doc, "New");
  // New's own 40 beats the 30 of the incoming Normal, while kerning 3 arrives from the incoming
  // defaults as 30.
  EXPECT_EQ(runs.Find(run::kFontSize), 400);
  EXPECT_EQ(runs.Find(run::kAllCaps), true);
  EXPECT_EQ(runs.Find(run::kKerning), 30);
  EXPECT_EQ(runs.Find(run::kItalic), false);
  EXPECT_EQ(runs.Find(run::kAsciiFont), host::ResolveRunFont(doc.Host(), {}, {}, run::kAsciiFont));
  EXPECT_FALSE(runs.Has(run::kComplexScriptFont));

  EXPECT_TRUE(IsPropertyBagEmpty(StyleRunBag(doc, "Derived")));
  EXPECT_EQ(StyleBag(doc, "Em").Find(run::kBold), false);
  EXPECT_EQ(StyleBag(doc, "Em").Find(run::kStrike), true);
}

TEST(StyleInsert, SkipsAStyleThatTheHostRefuses) {
  const host::CallGate gate(
      [](std::string_view operation) { return operation == "CreateStyle" ? E_FAIL : S_OK; });
  const auto doc = Import(Styled(ParagraphStyle("Body", SizePr(20)), In("Body")));
  EXPECT_EQ(doc.MainText(), "x¶");
  EXPECT_EQ(StyleName(doc.ParagraphBag(0)), "Normal");
}

TEST(StyleInsert, SurvivesTheFailureOfAnyOneHostCall) {
  // Packs awkward relations together: Normal and B based on each other, a next and a base that
  // point at their own style, and names that clash with another style or a companion.
  const Package package =
      Styled(DocDefaults(Val("sz", "30"), Tag("tabs", TabStopXml("left", 9))) +
                 ParagraphStyle("Normal", Val("basedOn", "B")) +
                 ParagraphStyle("B", Val("basedOn", "Normal") + Val("next", "B") + SizePr(20)) +
                 CharacterStyle("C", Val("link", "B") + Val("basedOn", "C")) +
                 StyleXml("table", "T", SizePr(20), "C") + ParagraphStyle("B CharProp"),
             In("B"));
  for (const uint32_t importMode : {0U, mode::kCellInsert}) {
    bool hasFailed = true;
    // Fails call 0, then call 1 and so on, with a new document each time. If an import makes 40
    // calls, the run with failing = 40 meets no failure, calls > failing is false and the loop
    // ends.
    for (int failing = 0; hasFailed; ++failing) {
      Imported doc;
      int calls = 0;
      const host::CallGate gate(
          [&](std::string_view) { return calls++ == failing ? E_FAIL : S_OK; });
      doc.TryImport(package, {.mode = importMode});
      hasFailed = calls > failing;
      // Normal may rest on B as long as B has no base; in a circle B would have one.
      const host::Style* base = StyleOf(doc, "Normal").GetBase();
      EXPECT_TRUE(!base || !base->GetBase()) << "a loop when call " << failing << " fails";
    }
  }
}

}  // namespace
}  // namespace inlet::test
