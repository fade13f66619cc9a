/*
 * Checks what an import makes of the styles part: defaults, relations between styles, latent
 * settings, list levels and damaged markup. Styles are written as XML, imported with a body where
 * one is needed, and read back from the sheet or resolved for a paragraph and run. The two views
 * differ: a style's bag shows what is stored on that style, while the Resolve functions also
 * follow its bases. The run properties of a paragraph style are kept in a companion named after
 * it.
 */
#include "host/font_table.h"
#include "host/lists.h"
#include "host/styles/formatting.h"
#include "platform/host/properties/paragraph.h"
#include "platform/host/properties/run.h"
#include "support/markup.h"
#include "support/styles.h"

namespace inlet::test {
namespace {

std::string BasedOn(std::string_view id) { return Val("basedOn", id); }

TEST(StyleSheet, GivesTheDefaultsToRootStylesOnly) {
  // The second round bases Normal on Body, which is based on Normal. The circle is cut at Normal,
  // which still counts as a root and gets the defaults, so both rounds expect the same.
  for (const std::string& loop : {std::string(), BasedOn("Body")}) {
    const auto doc = Import(
        Styled(DocDefaults(Val("sz", "22") + Val("kern", "2"), "<w:spacing w:after='160'/>") +
                   ParagraphStyle("Normal", loop + SizePr(24)) + ParagraphStyle("Root") +
                   ParagraphStyle("Body", BasedOn("Normal")),
               P(R("a"), Val("pStyle", "Body"))));

    EXPECT_EQ(StyleBag(doc, "Normal CharProp").Find(run::kFontSize), 240);
    EXPECT_EQ(StyleBag(doc, "Normal").Find(paragraph::kSpaceAfter), 160);
    EXPECT_EQ(StyleRunBag(doc, "Root").Find(run::kFontSize), 220);
    // Body has a base and gets no defaults. A copy of them here would hide Normal's values, such
    // as its size 240 behind the default 220.
    EXPECT_FALSE(StyleBag(doc, "Body").Has(paragraph::kSpaceAfter));
    EXPECT_TRUE(IsPropertyBagEmpty(StyleRunBag(doc, "Body")));

    EXPECT_EQ(host::ResolveParagraphProperty(doc.ParagraphBag(0), paragraph::kSpaceAfter), 160);
    EXPECT_EQ(host::ResolveRunProperty(doc.ParagraphBag(0), doc.RunBag(0), run::kFontSize), 240);
    EXPECT_EQ(host::ResolveRunProperty(doc.ParagraphBag(0), doc.RunBag(0), run::kKerning), 20);
  }
}

TEST(StyleSheet, GivesAnUndefinedNormalTheDefaultRunProperties) {
  const auto withoutPart = Import(Para("a"));
  EXPECT_EQ(StyleRunBag(withoutPart, "Normal").Find(run::kFontSize), 210);
  EXPECT_EQ(StyleRunBag(withoutPart, "Normal").Find(run::kComplexScriptFontSize), 220);

  auto doc = Import(Styled(DocDefaults(Val("sz", "30")), Para("a")));
  // Neither insert changes Normal, whether the package has no styles part or brings a default size
  // of 50: it stays at 300.
  doc.Insert(Package(Para("b")), 0).Insert(Styled(DocDefaults(Val("sz", "50"))), 0);
  EXPECT_EQ(StyleRunBag(doc, "Normal").Find(run::kFontSize), 300);
}

TEST(StyleSheet, HandsOverTheDefaultFontsWithThemeFontsFirst) {
  const auto doc = Import(Styled(
      DocDefaults("<w:rFonts w:ascii='A' w:asciiTheme='minorAscii' w:cs='C' w:hAnsi='H'/>")));
  const auto& fonts = doc.Host().Get<host::FontTable>();
  const auto resolve = [&](const auto& font) {
    return host::ResolveRunFont(doc.Host(), {}, {}, font);
  };
  // The theme font wins over the name A written beside it. No East Asian font is given, and none
  // is borrowed from the other scripts.
  EXPECT_EQ(resolve(run::kAsciiFont), 0x20004);
  EXPECT_EQ(resolve(run::kEastAsianFont), kNoFont);
  EXPECT_EQ(fonts.GetFonts()[resolve(run::kComplexScriptFont)].NameAt(0), u"C");
  EXPECT_EQ(fonts.GetFonts()[resolve(run::kHighAnsiFont)].NameAt(0), u"H");
}

TEST(StyleSheet, PrintsFlagsAndLinks) {
  const auto doc = Import(Styled(
      ParagraphStyle("Normal") +
      StyleXml("paragraph", "T",
               BasedOn("Normal") + Val("next", "Normal") + Val("link", "C") + "<w:hidden/>" +
                   "<w:locked/><w:qFormat/>" + Val("uiPriority", "10") + PPr("<w:keepNext/>"),
               "TITLE") +
      CharacterStyle("C", Val("link", "T") + "<w:hidden/><w:semiHidden/><w:unhideWhenUsed/>" +
                              BasedOn("Normal") + RPr("<w:i/>")) +
      StyleXml("numbering", "N")));

  // T and C link to each other, but the link is printed on the paragraph style, and C has just the
  // flag linked. C also loses its base, since Normal is of another type.
  EXPECT_EQ(doc.Json("/styles/13"),
            R"({"name":"TITLE","type":"paragraph","builtin":62,)"
            R"("flags":["hidden","locked","qFormat","committed"],"priority":10,"next":"Normal",)"
            R"("link":"C","companion":"TITLE CharProp",)"
            R"("properties":{"style":"Normal","keepWithNext":true}})");
  EXPECT_EQ(doc.Json("/styles/14/owner"), R"("TITLE")");
  EXPECT_EQ(doc.Json("/styles/15"),
            R"({"name":"C","type":"character",)"
            R"("flags":["semiHidden","unhideWhenUsed","linked","committed"],"priority":0,)"
            R"("properties":{"italic":true}})");
  // The numbering style N leaves no entry, so nothing follows C.
  EXPECT_EQ(doc.Json("/styles/16"), "");
}

TEST(StyleSheet, AppliesLatentSettingsToTheStylesThatTheDocumentLeavesUndefined) {
  const auto doc = Import(
      Styled("<w:latentStyles w:defLockedState='1' w:defSemiHidden='1' w:defUIPriority='99'>"
             "<w:lsdException w:name='Heading 1' w:locked='0' w:qFormat='1' w:uiPriority='9'/>"
             "<w:lsdException w:name='Colorful Grid Accent 6' w:locked='0'/>"
             "<w:lsdException w:name='Unknown' w:locked='0'/></w:latentStyles>" +
             ParagraphStyle("heading 3")));
  using namespace style_flag;
  // An exception overrides just the attributes it states: heading 1 loses the lock and gets
  // priority 9 but keeps the default semiHidden. Heading 3 is defined in the document, so the
  // latent settings do not reach it.
  EXPECT_EQ(StyleOf(doc, "heading 1").Flags(), kSemiHidden | kQFormat);
  EXPECT_EQ(StyleOf(doc, "heading 1").GetDefinition().uiPriority, 9);
  EXPECT_EQ(StyleOf(doc, "heading 2").Flags(), kSemiHidden | kLocked);
  EXPECT_EQ(StyleOf(doc, "heading 2").GetDefinition().uiPriority, 99);
  EXPECT_EQ(StyleOf(doc, "heading 3").Flags(), 0U);
}

TEST(StyleSheet, FallsBackWhereAnIdNamesNoStyleOfTheRightType) {
  // The first paragraph uses P and C each where the other type belongs, so neither reference is
  // taken although both ids exist. The second paragraph starts at index 2, after the a and its
  // mark.
  const auto doc = Import(
      Styled(ParagraphStyle("P") + CharacterStyle("C") + StyleXml("paragraph", "", "", "No Id"),
             P(R("a", Val("rStyle", "P")), Val("pStyle", "C")) + P(R("b", Val("rStyle", "C")))));
  EXPECT_EQ(StyleName(doc.ParagraphBag(0)), "Normal");
  EXPECT_EQ(StyleName(doc.RunBag(0)), "");
  EXPECT_EQ(StyleName(doc.ParagraphBag(2)), "Normal");
  EXPECT_EQ(StyleName(doc.RunBag(2)), "C");
}

TEST(StyleSheet, KeepsApartTheBagsOfStylesWithAlikeRunProperties) {
  // The styles below share one model of their run properties, and bags that are copied on write.
  const std::string bold = RPr("<w:b/>");
  const auto doc =
      Import(Styled(CharacterStyle("Base") + CharacterStyle("A", BasedOn("Base") + bold) +
                    CharacterStyle("B", bold) + ParagraphStyle("P", bold) +
                    ParagraphStyle("Q", BasedOn("P") + bold)));
  // A and B have the same run properties but different bases. If storing A's base reached a bag
  // shared with B, then B would report Base too.
  EXPECT_EQ(StyleName(StyleBag(doc, "A")), "Base");
  EXPECT_EQ(StyleName(StyleBag(doc, "B")), "");
  for (const std::string_view name : {"A", "B"}) {
    EXPECT_EQ(StyleBag(doc, name).Find(run::kBold), true);
    EXPECT_EQ(StyleRunBag(doc, name == "A" ? "P" : "Q").Find(run::kBold), true);
  }
}

TEST(StyleSheet, TakesANextStyleOfAnyType) {
  // C and T are defined after the styles that name them, so a next style has to be found even when
  // it comes later in the part.
  const auto doc = Import(
      Styled(ParagraphStyle("A", Val("next", "C")) + ParagraphStyle("B", Val("next", "T")) +
             ParagraphStyle("D", Val("next", "None")) + CharacterStyle("C") + TableStyle("T")));
  EXPECT_EQ(StyleOf(doc, "A").GetDefinition().next, &StyleOf(doc, "C"));
  EXPECT_EQ(StyleOf(doc, "B").GetDefinition().next, &StyleOf(doc, "T"));
  EXPECT_EQ(StyleOf(doc, "D").GetDefinition().next, nullptr);
}

TEST(StyleSheet, LeavesNoLoopOfBases) {
  using Bases = std::vector<std::pair<std::string, std::string>>;
  // One link of a circle gives way and its style falls back to Normal, as A does when A and B name
  // each other. With Normal based on Z and Z on itself, that would close a new circle, so Z ends
  // without a base. A missing base also gives none.
  const struct {
    Bases written;
    Bases expected;
  } cases[] = {
      {{{"A", "B"}, {"B", "A"}}, {{"A", "Normal"}, {"B", "A"}}},
      {{{"A", "C"}, {"C", "B"}, {"B", "C"}}, {{"A", "C"}, {"B", "Normal"}, {"C", "B"}}},
      {{{"Normal", "Normal"}}, {{"Normal", ""}}},
      {{{"Normal", "Body"}, {"Body", "Normal"}}, {{"Normal", ""}, {"Body", "Normal"}}},
      {{{"Normal", "Z"}, {"Z", "Z"}}, {{"Normal", "Z"}, {"Z", ""}}},
      {{{"A", "Missing"}}, {{"A", ""}}},
  };
  for (const auto& test : cases) {
    std::string styles;
    for (const auto& [id, base] : test.written) styles += ParagraphStyle(id, BasedOn(base));
    const auto doc = Import(Styled(styles));
    for (const auto& [id, base] : test.expected) {
      EXPECT_EQ(StyleName(StyleBag(doc, id)), base) << id << " in " << styles;
    }
  }

  // The default character style takes the place of Normal here: the circle Z, A, B, Z is cut at Z,
  // and A keeps its base.
  const auto doc =
      Import(Styled(StyleXml("character", "Z", BasedOn("A"), "Default Paragraph Font") +
                    CharacterStyle("A", BasedOn("B")) + CharacterStyle("B", BasedOn("Z"))));
  EXPECT_EQ(StyleName(StyleBag(doc, "Default Paragraph Font")), "");
  EXPECT_EQ(StyleName(StyleBag(doc, "A")), "B");
}

TEST(StyleSheet, ResolvesAndReleasesAVeryLongChain) {
  // Deep enough that a function calling itself once per base could run out of stack, while
  // resolving or when the styles are released at the end of the test.
  constexpr int kLength = 20'000;
  std::string styles = CharacterStyle("Em", RPr("<w:b/>"));
  std::string body;
  for (int i = 0; i < kLength; ++i) {
    const std::string id = "s" + std::to_string(i);
    const bool isRoot = i + 1 == kLength;
    styles += ParagraphStyle(id, isRoot ? RPr("<w:b/>") : BasedOn("s" + std::to_string(i + 1)));
    if (i % 10 == 0) body += P(R("a", Val("rStyle", "Em")), Val("pStyle", id));
  }
  const auto doc = Import(Styled(styles, body));
  // Bold is a toggle: set by both Em and the paragraph style, it cancels out, and the run gets an
  // explicit false. Finding that takes 19,999 steps from s0 to the last style, which holds the
  // bold.
  EXPECT_EQ(doc.RunBag(0).Find(run::kBold), false);
  EXPECT_TRUE(host::ResolveRunProperty(doc.ParagraphBag(0), {}, run::kBold));
}

TEST(StyleSheet, InheritsTabStopsOverThoseOfTheDefaults) {
  const auto doc = Import(Styled(
      DocDefaults("", Tag("tabs", TabStopXml("left", 100) + TabStopXml("left", 200))) +
      ParagraphStyle("A", BasedOn("B")) +
      ParagraphStyle("B", BasedOn("C") + PPr(Tag("tabs", TabStopXml("clear", 720) +
                                                             TabStopXml("right", 900)))) +
      ParagraphStyle("C", PPr(Tag("tabs", TabStopXml("left", 720) + TabStopXml("left", 1440) +
                                              TabStopXml("clear", 200))))));
  // C adds 720 and 1440 to the default 100 and clears the default 200. B then clears 720 and adds
  // 900, and A, without tabs of its own, shows the result of B.
  EXPECT_EQ(TabPositions(StyleBag(doc, "C")), (std::vector{100, 720, 1440}));
  EXPECT_EQ(TabPositions(StyleBag(doc, "A")), (std::vector{100, 900, 1440}));
}

TEST(StyleSheet, LinksAStyleToItsListLevel) {
  const auto numbered = [](const std::string& content) {
    return PPr("<w:numPr>" + content + "</w:numPr>");
  };
  // Two states just a level and takes numId 1 from One. Off leaves the list with numId 0 and Wild
  // asks for level 99; neither displaces One or Two as a linked style.
  const auto doc =
      Import(Styled(DocDefaults("", "<w:ind w:left='50' w:right='60'/>") +
                        ParagraphStyle("One", numbered(Val("numId", "1"))) +
                        ParagraphStyle("Two", BasedOn("One") + numbered(Val("ilvl", "1"))) +
                        ParagraphStyle("Off", BasedOn("One") + numbered(Val("numId", "0"))) +
                        ParagraphStyle("Wild", BasedOn("One") + numbered(Val("ilvl", "99"))),
                    P(R("a"), Val("pStyle", "One")))
                 .Part("numbering",
                       "<w:abstractNum w:abstractNumId='0'><w:lvl w:ilvl='0'>" +
                           PPr(Tag("tabs", TabStopXml("num", 360)) + "<w:ind w:left='720'/>") +
                           "</w:lvl></w:abstractNum><w:num w:numId='1'>" +
                           Val("abstractNumId", "0") + "</w:num>"));

  const lum::NPropertyBagRef one = StyleBag(doc, "One");
  const auto& list = *static_cast<host::List*>(one.Get(paragraph::kList));
  EXPECT_EQ(one.Find(paragraph::kListLevel), 0);
  EXPECT_EQ(list.GetLinkedStyle(0), &StyleOf(doc, "One"));
  EXPECT_EQ(list.GetLinkedStyle(1), &StyleOf(doc, "Two"));
  EXPECT_EQ(TabPositions(one), std::vector{360});

  // The level's indent is not hidden by the default one.
  EXPECT_FALSE(one.Has(paragraph::kLeftIndent));
  EXPECT_EQ(host::ResolveParagraphProperty(doc.ParagraphBag(0), paragraph::kLeftIndent), 720);
  // The level states no right indent, so the default 60 comes through.
  EXPECT_EQ(host::ResolveParagraphProperty(doc.ParagraphBag(0), paragraph::kRightIndent), 60);
}

TEST(StyleSheet, TakesAStyleListLevelFromItsChainAndNotFromTheDefaults) {
  const std::string numbering = "<w:abstractNum w:abstractNumId='0'/><w:num w:numId='1'>" +
                                Val("abstractNumId", "0") + "</w:num>";
  // One states a numId without a level. It goes to level 0 and not to level 2 of the defaults,
  // which stays without a linked style.
  const auto doc = Import(Styled(DocDefaults("", Tag("numPr", Val("ilvl", "2"))) +
                                 ParagraphStyle("One", PPr(Tag("numPr", Val("numId", "1")))))
                              .Part("numbering", numbering));
  const lum::NPropertyBagRef one = StyleBag(doc, "One");
  EXPECT_EQ(one.Find(paragraph::kListLevel), 0);
  const auto& list = *static_cast<host::List*>(one.Get(paragraph::kList));
  EXPECT_EQ(list.GetLinkedStyle(0), &StyleOf(doc, "One"));
  EXPECT_EQ(list.GetLinkedStyle(2), nullptr);
}

TEST(StyleSheet, ResolvesAnUnderlineThatARunTurnsOff) {
  // The runs take positions 0, 1 and 2 of one paragraph. For b the stated none has to count as a
  // value, since a missing one lets Normal's double underline through, as for a.
  const auto doc = Import(Styled(ParagraphStyle("Normal", RPr(Val("u", "double"))),
                                 P(R("a") + R("b", Val("u", "none")) + R("c", Val("u", "words")))));
  EXPECT_TRUE(host::IsUnderlined(doc.ParagraphBag(0), doc.RunBag(0)));
  EXPECT_FALSE(host::IsUnderlined(doc.ParagraphBag(1), doc.RunBag(1)));
  EXPECT_TRUE(host::IsUnderlined(doc.ParagraphBag(2), doc.RunBag(2)));
}

TEST(StyleSheet, KeepsTheTextAndTheStylesBeforeDamage) {
  Imported doc;
  // The unclosed element damages the styles part alone. The import still succeeds, keeps A, which
  // comes before the damage, and reports the part by its name.
  EXPECT_EQ(doc.TryImport(Styled(ParagraphStyle("A") + "<w:style>", P(R("a"), Val("pStyle", "A")))),
            S_OK);
  EXPECT_TRUE(doc.Problems().starts_with("word/styles.xml")) << doc.Problems();
  EXPECT_EQ(StyleName(doc.ParagraphBag(0)), "A");
}

}  // namespace
}  // namespace inlet::test
