/*
 * Imports a one-run paragraph for each snippet of paragraph XML and compares the resulting
 * properties, mostly as whole JSON objects. Comparing the whole object also catches a property
 * that should not have been written. A few tests read the host's bag directly to pin down numeric
 * ids and fields that JSON would hide.
 */
#include "platform/host/properties/paragraph.h"
#include "support/import.h"

namespace inlet::test {
namespace {

/// The JSON of a paragraph's properties, without the style that every paragraph has.
std::string Convert(std::string_view xml) {
  std::string json = Import(P(R("x"), xml)).Json("/stories/0/paragraphs/0/properties");
  // The variant with the trailing comma goes first, so that removing the style from the front of a
  // longer object leaves valid JSON. The second variant covers an object with nothing after the
  // style.
  for (const std::string_view style : {R"("style":"Normal",)", R"("style":"Normal")"}) {
    if (const size_t at = json.find(style); at != std::string::npos) json.erase(at, style.size());
  }
  return json;
}

void Check(std::initializer_list<std::pair<std::string_view, std::string_view>> cases) {
  for (const auto& [xml, properties] : cases) EXPECT_EQ(Convert(xml), properties) << xml;
}

TEST(ParagraphProperties, ReachTheHostUnderItsIds) {
  const auto doc = Import(
      P(R("x"),
        R"(<w:bidi/><w:spacing w:line="360"/><w:ind w:hanging="360"/><w:jc w:val="start"/>)"));
  // With bidi, start is stored twice: as 3, the physical right side, and as 1, the logical start.
  // A hanging indent becomes a negative first-line indent. Line spacing 360 is packed as 360 * 8 +
  // 1 = 2881.
  const std::pair<PropertyId, int32_t> values[]{
      {0xE000000B, 3}, {0xE000000C, 1}, {0xE0000039, -360}, {0xE0000008, 2881}};
  for (const auto& [id, value] : values) {
    EXPECT_EQ(static_cast<int32_t>(doc.ParagraphBag(0).GetPropertyWithStyleChain(id)), value)
        << std::hex << id;
  }
  EXPECT_EQ(doc.Json("/stories/0/paragraphs/0/properties/style"), R"("Normal")");
}

TEST(ParagraphProperties, EachFlagHasItsOwnProperty) {
  const std::pair<std::string, std::string> flags[]{{"pageBreakBefore", "pageBreakBefore"},
                                                    {"keepNext", "keepWithNext"},
                                                    {"keepLines", "keepLines"},
                                                    {"widowControl", "widowControl"},
                                                    {"suppressLineNumbers", "suppressLineNumbers"},
                                                    {"adjustRightInd", "adjustRightIndent"},
                                                    {"topLinePunct", "compressPunctuation"},
                                                    {"overflowPunct", "hangingPunctuation"},
                                                    {"kinsoku", "kinsoku"},
                                                    {"autoSpaceDE", "autoSpaceLatin"},
                                                    {"autoSpaceDN", "autoSpaceNumbers"},
                                                    {"contextualSpacing", "contextualSpacing"},
                                                    {"bidi", "rightToLeft"}};
  for (const auto& [element, name] : flags) {
    Check({{"<w:" + element + "/>", "{\"" + name + "\":true}"}});
  }
  // These do not map one to one: snapToGrid fills two properties, and both suppressAutoHyphens and
  // wordWrap are stored with their meaning inverted.
  Check({{R"(<w:snapToGrid w:val="0"/>)", R"({"snapToGrid":false,"snapToGridCopy":false})"},
         {R"(<w:suppressAutoHyphens/><w:wordWrap w:val="0"/>)",
          R"({"autoHyphenation":false,"breakAnywhere":true})"}});
}

TEST(ParagraphProperties, ConvertSpacing) {
  // The low three bits hold the line rule and the rest the amount: 240 exact is 240 * 8 + 7 =
  // 1927, and 15pt is 300 twips, so at least gives 300 * 8 + 3 = 2403. An unknown rule drops the
  // spacing altogether. A huge amount is clamped before packing, so the rule bits survive:
  // 268435455 * 8 + 1 = 2147483641.
  Check(
      {{R"(<w:spacing w:line="240" w:lineRule="exact"/>)", R"({"lineSpacing":1927})"},
       {R"(<w:spacing w:line="15pt" w:lineRule="atLeast"/>)", R"({"lineSpacing":2403})"},
       {R"(<w:spacing w:line="240" w:lineRule="other"/>)", "{}"},
       {R"(<w:spacing w:line="2000000000"/>)", R"({"lineSpacing":2147483641})"},
       {R"(<w:spacing w:before="1" w:after="2" w:beforeLines="3" w:afterLines="4" w:beforeAutospacing="1" w:afterAutospacing="0"/>)",
        R"({"spaceBefore":1,"spaceAfter":2,"linesBefore":3,"linesAfter":4,"autoSpaceBefore":true,"autoSpaceAfter":false})"}});
}

TEST(ParagraphProperties, ConvertIndents) {
  // Twip indents are written to a second copy as well, character indents are not. Hanging wins
  // over firstLine. Negating the smallest 32-bit integer would overflow, so hangingChars saturates
  // at 2147483647.
  Check({{R"(<w:ind w:left="1" w:end="2"/>)",
          R"({"leftIndent":1,"leftIndentCopy":1,"rightIndent":2,"rightIndentCopy":2})"},
         {R"(<w:ind w:hanging="360" w:firstLine="720" w:firstLineChars="50"/>)",
          R"({"firstLineIndent":-360,"firstLineIndentCopy":-360,"firstLineIndentChars":50})"},
         {R"(<w:ind w:startChars="1" w:rightChars="2" w:hangingChars="-2147483648"/>)",
          R"({"leftIndentChars":1,"firstLineIndentChars":2147483647,"rightIndentChars":2})"}});
}

TEST(ParagraphProperties, ConvertAlignmentAndOutline) {
  // Bidi swaps only the physical alignment of the sides: end stays logical 3 but becomes physical
  // 1, and justified text is 4 in both. Outline levels are stored one higher than in the XML.
  Check({{R"(<w:jc w:val="right"/>)", R"({"alignment":3,"logicalAlignment":3})"},
         {R"(<w:bidi/><w:jc w:val="end"/>)",
          R"({"alignment":1,"logicalAlignment":3,"rightToLeft":true})"},
         {R"(<w:bidi/><w:jc w:val="both"/>)",
          R"({"alignment":4,"logicalAlignment":4,"rightToLeft":true})"},
         {R"(<w:textAlignment w:val="baseline"/><w:outlineLvl w:val="0"/>)",
          R"({"textAlignment":4,"outlineLevel":1})"}});
}

TEST(ParagraphProperties, ConvertBordersAndShading) {
  // Border widths go from eighths of a point to twips, 12 * 20 / 8 = 30, and distances from points
  // to twips, 4 * 20 = 80. The bar border is ignored. A border without attributes is still
  // written, with zero width and an automatic color.
  Check(
      {{R"(<w:pBdr><w:bottom w:val="wave" w:sz="12" w:space="4" w:color="0000FF"/><w:bar w:val="single"/></w:pBdr>)",
        R"({"bottomBorder":{"width":30,"style":18,"color":{"argb":"0xFF0000FF"},"distance":80}})"},
       {R"(<w:pBdr><w:between/></w:pBdr>)",
        R"({"betweenBorder":{"width":0,"style":0,"color":{"automatic":8},"distance":0}})"},
       {R"(<w:shd w:val="clear" w:fill="auto"/>)",
        R"({"shadingPattern":0,"shadingFill":{"automatic":5}})"}});
  // Three different widths show that no side is mistaken for another. The unary plus passes the
  // macro a plain value instead of a reference to the field.
  const auto doc = Import(
      P(R("x"), R"(<w:pBdr><w:top w:sz="2"/><w:left w:sz="4"/><w:right w:sz="6"/></w:pBdr>)"));
  EXPECT_EQ(+doc.ParagraphBag(0).Get(paragraph::kTopBorder)->width, 5);
  EXPECT_EQ(+doc.ParagraphBag(0).Get(paragraph::kLeftBorder)->width, 10);
  EXPECT_EQ(+doc.ParagraphBag(0).Get(paragraph::kRightBorder)->width, 15);
}

}  // namespace
}  // namespace inlet::test
