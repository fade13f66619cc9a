/*
 * Imports shapes that contain DrawingML text and checks the text box story made from it. Most
 * tests wrap a body with Canvas, import it, and read the result under /stories/1, where a
 * paragraph of the body becomes a paragraph with runs. Bullets turn into entries of /lists, links
 * into /fields and typefaces into /fonts. Properties not set on a run or paragraph come from the
 * list style of the body, and several tests check when an own value cuts off the inherited one.
 */
#include "support/drawings.h"
#include "support/styles.h"

namespace inlet::test {
namespace {

// Text box positions start at 1610612736, which still fits a signed 32-bit integer. Positions
// inside the story are added to it.
constexpr Position kBoxStart = 6 << 28;

/// The styles that the text of shapes takes.
const std::string kStyles = StyleXml("paragraph", "ListParagraph", "", "List Paragraph") +
                            StyleXml("paragraph", "NormalWeb", "", "Normal (Web)") +
                            StyleXml("character", "Hyperlink", "", "Hyperlink");

/// A locked canvas with one shape whose text body holds the content.
std::string Canvas(std::string_view body) {
  // The shape is the only one in the canvas, so it is read back as /shapes/0/children/0.
  return Inline(R"(<lc:lockedCanvas><a:nvGrpSpPr><a:cNvPr id="0" name=""/></a:nvGrpSpPr>
      <a:sp><a:nvSpPr><a:cNvPr id="2" name="Box"/></a:nvSpPr><a:spPr/><a:txSp><a:txBody>)" +
                std::string(body) + "</a:txBody></a:txSp></a:sp></lc:lockedCanvas>");
}

// The properties are a whole a:pPr element, not attributes. An empty string leaves the element
// out.
std::string Paragraph(std::string_view properties, std::string_view text) {
  return "<a:p>" + std::string(properties) + "<a:r><a:t>" + std::string(text) +
         "</a:t></a:r></a:p>";
}

TEST(ShapeText, ABodyBecomesParagraphsRunsAndAHyperlink) {
  const auto doc = Import(Styled(kStyles, P(Canvas(R"(
      <a:bodyPr/><a:lstStyle><a:lvl1pPr><a:defRPr sz="2400"/></a:lvl1pPr></a:lstStyle>
      <a:p><a:pPr marL="457200" algn="ctr"><a:lnSpc><a:spcPct val="150%"/></a:lnSpc>
          <a:spcBef><a:spcPts val="1800"/></a:spcBef></a:pPr>
        <a:r><a:rPr b="1" baseline="30000"><a:solidFill><a:schemeClr val="accent1"/></a:solidFill>
          </a:rPr><a:t>up</a:t></a:r>
        <a:br/><a:r><a:rPr><a:hlinkClick r:id="link"/></a:rPr><a:t>site</a:t></a:r></a:p>)")))
                              .Link("link", "hyperlink", "http://example.com/a"));

  // The line break becomes {11}. The link becomes a field: {19} opens it, {20} separates the
  // instruction from the visible text and {21} closes it.
  EXPECT_EQ(doc.Text(StoryKind::TextBox),
            "up{11}{19} HYPERLINK \"http://example.com/a\" {20}site{21}¶");
  EXPECT_EQ(doc.Json("/shapes/0/children/0/textBox/start"), std::to_string(kBoxStart));
  const std::string paragraph = "/stories/1/paragraphs/0/properties/";
  EXPECT_EQ(doc.Json(paragraph + "style"), "\"Normal (Web)\"");
  // Lengths are in twentieths of a point: 457200 EMU divided by 635 are 720.
  EXPECT_EQ(doc.Json(paragraph + "leftIndent"), "720");
  EXPECT_EQ(doc.Json(paragraph + "logicalAlignment"), "2");
  // The amount is shifted left by three bits with 1 in the low ones. A single line is 240, so 150%
  // is 360, and 360 * 8 + 1 is 2881.
  EXPECT_EQ(doc.Json(paragraph + "lineSpacing"), "2881");
  // The source counts hundredths of a point, so 1800 is 18 points or 360 twentieths.
  EXPECT_EQ(doc.Json(paragraph + "spaceBefore"), "360");
  const std::string run = "/stories/1/paragraphs/0/runs/0/properties/";
  EXPECT_EQ(doc.Json(run + "bold"), "true");
  // The run sets no size itself. The 24 points come from the first level of the list style and
  // give 480.
  EXPECT_EQ(doc.Json(run + "fontSize"), "480");
  EXPECT_EQ(doc.Json(run + "kerning"), "240");
  EXPECT_EQ(doc.Json(run + "verticalAlignment"), "100");
  EXPECT_EQ(doc.Json(run + "position"), "11");
  EXPECT_EQ(doc.Json(run + "color/theme"), "4");
  EXPECT_EQ(doc.Json("/fields/0/name"), R"("Hyperlink")");
  // The characters u, p and {11} take offsets 0 to 2, so the field starts at 3.
  EXPECT_EQ(doc.Json("/fields/0/start"), std::to_string(kBoxStart + 3));
  // The break, the field characters and the instruction are runs of their own, which puts "site"
  // at index 5.
  EXPECT_EQ(doc.Json("/stories/1/paragraphs/0/runs/5/properties/style"), R"("Hyperlink")");
  // Applying a style must also mark it as used, not just store its name on the run.
  EXPECT_TRUE(StyleOf(doc, "Hyperlink").GetDefinition().isUsed);
}

TEST(ShapeText, BulletedParagraphsShareAListUntilTheFirstLevelChangesItsBullet) {
  const auto doc = Import(Styled(
      kStyles,
      P(Canvas(
          "<a:bodyPr/>" +
          Paragraph(R"(<a:pPr><a:buSzPct val="150000"/><a:buFont typeface="Symbol"/>
                   <a:buChar char="&#xB7;"/></a:pPr>)",
                    "one") +
          Paragraph(R"(<a:pPr lvl="1"><a:buAutoNum type="romanLcParenBoth" startAt="3"/></a:pPr>)",
                    "two") +
          Paragraph(R"(<a:pPr><a:buChar char="-"/></a:pPr>)", "three") +
          Paragraph("<a:pPr/>", "four")))));

  const auto paragraph = [&](int index, std::string_view key) {
    return doc.Json("/stories/1/paragraphs/" + std::to_string(index) + "/properties/" +
                    std::string(key));
  };
  for (int index : {0, 1, 2}) EXPECT_EQ(paragraph(index, "style"), R"("List Paragraph")");
  EXPECT_EQ(paragraph(3, "style"), "\"Normal (Web)\"");
  // The second paragraph is on level 1 and has a different bullet, yet it joins the list, because
  // only a changed bullet on the first level starts a new one. The "-" of the third paragraph does
  // that.
  EXPECT_EQ(paragraph(0, "list"), paragraph(1, "list"));
  EXPECT_NE(paragraph(0, "list"), paragraph(2, "list"));
  EXPECT_EQ(paragraph(3, "list"), "");
  EXPECT_EQ(paragraph(1, "listLevel"), "1");
  // The bullet size is stored on the paragraph mark: 150% of the default 18 points is 27 points,
  // or 540 twentieths.
  EXPECT_EQ(doc.Json("/stories/1/paragraphs/0/mark/properties/fontSize"), "540");
  // The character of a symbol font is moved up by 0xF000, so 0xB7 becomes 0xF0B7.
  EXPECT_EQ(doc.Json("/lists/0/levels/0/text"), "\"\uF0B7\"");
  EXPECT_EQ(doc.Json("/lists/0/levels/0/run/properties/asciiFont"),
            doc.Json("/lists/0/levels/0/run/properties/highAnsiFont"));
  // The parentheses of the numbering type are part of the level's text, around the character that
  // stands for the number. The number format holds only the lower-case Roman style.
  EXPECT_EQ(doc.Json("/lists/0/levels/1/text"), R"x("(\u0002)")x");
  EXPECT_EQ(doc.Json("/lists/0/levels/1/numberFormat"), "2");
  EXPECT_EQ(doc.Json("/lists/0/levels/1/justification"), "2");
  EXPECT_EQ(doc.Json("/lists/0/levels/1/start"), "3");
  // A level that no paragraph names repeats the first level's bullet.
  EXPECT_EQ(doc.Json("/lists/0/levels/2/text"), doc.Json("/lists/0/levels/0/text"));
  // This level has no indent of its own in the source. The third level gets three steps of 720.
  EXPECT_EQ(doc.Json("/lists/0/levels/2/paragraph/properties/leftIndent"), "2160");
  for (const char* name : {"List Paragraph", "Normal (Web)"}) {
    EXPECT_TRUE(StyleOf(doc, name).GetDefinition().isUsed) << name;
  }
}

TEST(ShapeText, EmptyBodiesAreSkippedUnlessTheShapeIsATextBox) {
  const auto shape = [](std::string_view cNvSpPr, std::string_view body) {
    return Anchored(Wsp(
        2, "",
        std::string(cNvSpPr) + "<wps:txBody>" + std::string(body) + "<a:bodyPr/></wps:txBody>"));
  };
  // A single empty paragraph counts as no text unless the shape is marked as a text box. A line
  // break or a second paragraph is enough to keep the body, even without a visible character.
  const std::tuple<std::string, std::string, std::string> cases[] = {
      {"", "<a:p/>", ""},
      {R"(<wps:cNvSpPr txBox="1"/>)", "<a:p/>", "¶"},
      {"", "<a:p><a:r><a:t/></a:r><a:br/></a:p>", "{11}¶"},
      {"", "<a:p/><a:p/>", "¶¶"}};
  for (const auto& [cNvSpPr, body, text] : cases) {
    const auto doc = Import(P(shape(cNvSpPr, body)));
    EXPECT_EQ(doc.Text(StoryKind::TextBox), text) << body;
    // A skipped body must not leave an empty story behind.
    EXPECT_EQ(doc.Json("/stories/1").empty(), text.empty()) << body;
  }
}

TEST(ShapeText, RunsKeepTheirSymbolsColoursAndHighlights) {
  const auto doc = Import(P(Canvas(R"(<a:bodyPr/><a:p>
      <a:r><a:rPr><a:sym typeface="Wingdings"/></a:rPr><a:t>x&#xF0B7;y</a:t></a:r>
      <a:r><a:t>&#xF0B7;</a:t></a:r><a:r><a:rPr><a:hlinkClick r:id="none"/></a:rPr><a:t/></a:r>
      <a:r><a:rPr><a:solidFill><a:schemeClr val="accent2"><a:lumMod val="60000"/>
        <a:lumOff val="40000"/></a:schemeClr></a:solidFill><a:highlight><a:srgbClr val="FA0A0A"/>
        </a:highlight></a:rPr><a:t>a</a:t></a:r>
      <a:r><a:rPr><a:solidFill><a:schemeClr val="accent2"><a:lumMod val="75000"/><a:alpha val="5"/>
        </a:schemeClr></a:solidFill></a:rPr><a:t>b</a:t></a:r>
      <a:r><a:rPr><a:hlinkClick r:id="none"/></a:rPr><a:t>plain</a:t></a:r>
      <a:r><a:rPr><a:solidFill><a:schemeClr val="accent2"><a:lumMod val="-50000"/></a:schemeClr>
        </a:solidFill></a:rPr><a:t>c</a:t></a:r>
      <a:r><a:rPr><a:solidFill><a:schemeClr val="accent2"><a:lumMod val="2000000000"/>
        </a:schemeClr></a:solidFill></a:rPr><a:t>d</a:t></a:r>
      <a:r><a:rPr><a:sym typeface="+mj-lt"/></a:rPr><a:t>&#xF0A7;</a:t></a:r></a:p>)")));

  // The private-use character becomes {40} only in a run with a symbol font. In the run without
  // one, 0xF0B7 is lowered to U+00B7. The run with an empty text adds nothing.
  EXPECT_EQ(doc.Text(StoryKind::TextBox), "x{40}y\u00B7abplaincd{40}¶");
  EXPECT_EQ(doc.Json("/fields"), "[]");
  const auto run = [&](int index, std::string_view key) {
    return doc.Json("/stories/1/paragraphs/0/runs/" + std::to_string(index) + "/properties/" +
                    std::string(key));
  };
  // The {40} is only a placeholder, and the real character is kept in the run's properties. It
  // splits the first source run into three, which shifts the indexes used below.
  EXPECT_EQ(run(1, "symbolCharacter"), std::to_string(0xF0B7));
  // A modulation of 60% with an offset of 40% is a tint, stored on a scale of 255: 0.6 * 255 is
  // 153.
  EXPECT_EQ(run(4, "color"), R"({"theme":5,"tint":153})");
  // Highlights come from a fixed set of colours, so FA0A0A is replaced by the pure red near it.
  EXPECT_EQ(run(4, "highlight"), R"({"argb":"0xFFFF0000"})");
  // With an alpha beside the modulation, no shade is stored and the plain theme colour remains.
  EXPECT_EQ(run(5, "color"), R"({"theme":5})");
  // A symbol names a font of the table, even by a typeface that looks like a theme font's.
  EXPECT_EQ(doc.Json("/fonts/" + run(9, "symbolFont") + "/name"), R"("+mj-lt")");
  // A modulation out of all reason keeps the low bits of its amount.
  EXPECT_EQ(run(7, "color"), R"({"theme":5,"shade":65409})");
  // 2000000000 * 255 / 100000 is 5100000, of which the low 16 bits are kept.
  EXPECT_EQ(run(8, "color"), R"({"theme":5,"shade":)" + std::to_string(5100000 & 0xFFFF) + "}");
}

TEST(ShapeText, AnOwnLinkThatNamesNothingHidesAnInheritedOne) {
  const auto doc = Import(Package(P(Canvas(R"(<a:bodyPr/><a:lstStyle><a:lvl1pPr><a:defRPr>
      <a:hlinkClick r:id="link"/></a:defRPr></a:lvl1pPr></a:lstStyle><a:p>
      <a:r><a:rPr><a:hlinkClick r:id="none"/></a:rPr><a:t>plain</a:t></a:r>
      <a:r><a:t>site</a:t></a:r></a:p>)")))
                              .Link("link", "hyperlink", "http://example.com/a"));
  // The id "none" has no relationship, so the first run is plain text. Its own link element still
  // ends the search, otherwise it would get the field that the second run inherits.
  EXPECT_EQ(doc.Text(StoryKind::TextBox),
            "plain{19} HYPERLINK \"http://example.com/a\" {20}site{21}¶");
}

TEST(ShapeText, AnOwnUnderlineFillOfTheTextHidesAnInheritedOne) {
  const auto doc = Import(P(Canvas(R"(<a:bodyPr/><a:lstStyle><a:lvl1pPr><a:defRPr u="dbl">
      <a:uFill><a:solidFill><a:srgbClr val="FF0000"/></a:solidFill></a:uFill></a:defRPr>
      </a:lvl1pPr></a:lstStyle><a:p><a:r><a:rPr><a:uFillTx/></a:rPr><a:t>a</a:t></a:r>
      <a:r><a:t>b</a:t></a:r></a:p>)")));
  const auto run = [&](int index, std::string_view key) {
    return doc.Json("/stories/1/paragraphs/0/runs/" + std::to_string(index) + "/properties/" +
                    std::string(key));
  };
  EXPECT_EQ(run(0, "underlineStyle"), "3");
  // Only the colour is cut off. The double underline from the list style still applies, as the
  // line above shows.
  EXPECT_EQ(run(0, "underlineColor"), "");
  EXPECT_EQ(run(1, "underlineColor"), R"({"argb":"0xFFFF0000"})");
}

TEST(ShapeText, AnOwnNoneEndsAnInheritedBulletAndOddValuesAreAbsent) {
  const auto doc =
      Import(P(Canvas(R"(<a:bodyPr/><a:lstStyle><a:lvl1pPr><a:buChar char="*"/>
      </a:lvl1pPr></a:lstStyle>)" +
                      Paragraph(R"(<a:pPr lvl="9"/>)", "inherits") +
                      Paragraph("<a:pPr><a:buNone/></a:pPr>", "none") +
                      Paragraph(R"(<a:pPr><a:buAutoNum type="unknown"/></a:pPr>)", "odd") +
                      Paragraph(R"(<a:pPr><a:buChar char="&#x1F600;!"/></a:pPr>)", "pair"))));
  const auto paragraph = [&](int index, std::string_view key) {
    return doc.Json("/stories/1/paragraphs/" + std::to_string(index) + "/properties/" +
                    std::string(key));
  };
  // Levels run from 0 to 8, so the 9 is dropped and the paragraph inherits the bullet of the first
  // level.
  EXPECT_EQ(paragraph(0, "listLevel"), "0");
  EXPECT_EQ(paragraph(1, "list"), "");
  // The unknown numbering type still counts as a bullet of its own: it replaces the inherited one
  // and starts a new list, whose level has an empty text.
  EXPECT_NE(paragraph(2, "list"), paragraph(0, "list"));
  // The inherited "*" is moved to the private-use area as well, from 0x2A to 0xF02A, although no
  // bullet font is given.
  EXPECT_EQ(doc.Json("/lists/0/levels/0/text"), "\"\uF02A\"");
  EXPECT_EQ(doc.Json("/lists/1/levels/0/text"), R"("")");
  EXPECT_EQ(doc.Json("/lists/1/levels/0/numberFormat"), "4");
  // A bullet beyond the first plane keeps both halves of its character, and only them.
  EXPECT_EQ(doc.Json("/lists/2/levels/0/text"), "\"\U0001F600\"");
}

TEST(ShapeText, ParagraphsKeepTheirTabsAndSpacingWithinBounds) {
  std::string tabs;
  for (int i = 0; i < 70; ++i)
    tabs += R"(<a:tab pos=")" + std::to_string(635 * (i + 1)) + R"(" algn="ctr"/>)";
  // Longer than the 255 characters that the font table is expected to keep.
  const std::string name(300, 'F');
  const auto doc = Import(P(Canvas(
      "<a:bodyPr/>" +
      Paragraph(R"(<a:pPr indent="-635000"><a:lnSpc><a:spcPct val="13200000"/></a:lnSpc>
                   <a:spcBef><a:spcPct val="100000"/></a:spcBef><a:tabLst>)" +
                    tabs + "</a:tabLst></a:pPr>",
                "a") +
      Paragraph(R"(<a:pPr><a:spcBef><a:spcPts val="600"/></a:spcBef><a:buChar char="-"/></a:pPr>)",
                "b") +
      "<a:p><a:r><a:rPr><a:latin typeface=\"" + name + "\"/></a:rPr><a:t>c</a:t></a:r></a:p>")));

  const std::string first = "/stories/1/paragraphs/0/properties/";
  EXPECT_EQ(doc.Json(first + "firstLineIndent"), "-1000");
  // 13200% of 240 is 31680, packed like the line spacing in the first test of this file.
  EXPECT_EQ(doc.Json(first + "lineSpacing"), std::to_string(31680 << 3 | 1));
  EXPECT_EQ(doc.Json(first + "spaceBefore"), "431");
  // Tab i stands at i + 1 twentieths of a point, so the last one kept, index 63, is at 64. The
  // remaining six of the 70 are dropped.
  EXPECT_EQ(doc.Json(first + "tabs/63/position"), "64");
  EXPECT_EQ(doc.Json(first + "tabs/63/alignment"), "0");
  EXPECT_EQ(doc.Json(first + "tabs/64"), "");
  // The second paragraph has a bullet, and for it the space before is not set, although the source
  // gives 6 points.
  EXPECT_EQ(doc.Json("/stories/1/paragraphs/1/properties/spaceBefore"), "");
  EXPECT_EQ(doc.Json("/fonts").find(name), std::string::npos);
  // The name must be cut rather than dropped, so its first 255 characters have to be there while
  // the full 300 are not.
  EXPECT_NE(doc.Json("/fonts").find(name.substr(0, 255)), std::string::npos);
}

}  // namespace
}  // namespace inlet::test
