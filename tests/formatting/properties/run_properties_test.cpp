/*
 * Imports runs with character formatting and checks what the host receives, mostly by comparing
 * the complete JSON of the first run's properties. Since the whole object is compared, a value
 * that should be dropped must leave no trace. The last tests look at positions instead: formatting
 * of the paragraph mark against that of its text, and the capture of the first run's formatting
 * when no text is written.
 */
#include "platform/host/properties/run.h"
#include "support/import.h"

namespace inlet::test {
namespace {

constexpr std::string_view kFirstRun = "/stories/0/paragraphs/0/runs/0/properties";

struct Case {
  std::string_view xml;
  std::string_view properties;
};

// Each case gets its own import, so fonts and other document state cannot carry over from one case
// to the next.
void Check(std::initializer_list<Case> cases) {
  for (const Case& each : cases) {
    EXPECT_EQ(Import(P(R("x", each.xml))).Json(kFirstRun), each.properties) << each.xml;
  }
}

TEST(RunProperties, ReachTheHostUnderItsIds) {
  const auto doc = Import(P(R("x", R"(<w:rFonts w:ascii="Zed"/><w:b/><w:color w:val="FF0000"/>
      <w:sz w:val="24"/><w:u w:val="double"/><w:lang w:val="EN-us"/>)")));
  const lum::NPropertyBagRef bag = doc.RunBag(0);
  // Size 24 is in half-points and stored in twentieths of a point, hence 240. The font is stored
  // as an index: 0 refers to the entry Zed in the document's font table, which is checked below.
  const std::pair<PropertyId, PropertyValue> values[]{{0xE000000D, 1},    {0xE000000B, 240},
                                                      {0xE000000F, 1},    {0xE0000010, 3},
                                                      {0xE000003C, 1033}, {0xE0000008, 0}};
  for (const auto& [id, value] : values) {
    ASSERT_TRUE(bag.FindPropertyValue(id)) << std::hex << id;
    EXPECT_EQ(*bag.FindPropertyValue(id), value) << std::hex << id;
  }
  // A six-digit color gains a full alpha byte, which keeps an explicit black apart from an
  // automatic color.
  EXPECT_EQ(+bag.Get(run::kColor)->value, 0xFFFF0000);
  EXPECT_EQ(doc.Json("/fonts/0/name"), R"("Zed")");
}

TEST(RunProperties, EachFlagHasItsOwnProperty) {
  const std::pair<std::string, std::string> flags[]{{"b", "bold"},
                                                    {"bCs", "complexScriptBold"},
                                                    {"i", "italic"},
                                                    {"iCs", "complexScriptItalic"},
                                                    {"smallCaps", "smallCaps"},
                                                    {"caps", "allCaps"},
                                                    {"strike", "strike"},
                                                    {"dstrike", "doubleStrike"},
                                                    {"outline", "outline"},
                                                    {"shadow", "shadow"},
                                                    {"emboss", "emboss"},
                                                    {"imprint", "imprint"},
                                                    {"rtl", "rightToLeft"},
                                                    {"snapToGrid", "snapToGrid"},
                                                    {"vanish", "hidden"}};
  for (const auto& [element, name] : flags) {
    Check({{"<w:" + element + "/>", "{\"" + name + "\":true}"}});
  }
  // A recognized off value is written as false, while an unrecognized one leaves the property
  // unset.
  Check({{R"(<w:b w:val="off"/><w:i w:val="maybe"/>)", R"({"bold":false})"}});
}

TEST(RunProperties, ConvertMeasuresAndSaturate) {
  // Plain sizes count half-points, so 22 becomes 220, and a size with a unit reaches the same
  // scale: 10.5pt becomes 210. Position and kerning are scaled by ten too, but spacing is already
  // in twips and stays -20. A number that is too large saturates, and text that is no number is
  // dropped.
  Check(
      {{R"(<w:sz w:val="10.5pt"/><w:szCs w:val="22"/>)",
        R"({"fontSize":210,"complexScriptFontSize":220})"},
       {R"(<w:spacing w:val="-20"/><w:w w:val="150%"/><w:kern w:val="2"/><w:position w:val="-6"/>)",
        R"({"scale":150,"spacing":-20,"position":-60,"kerning":20})"},
       {R"(<w:fitText w:val="900"/>)", R"({"fitTextWidth":900})"},
       {R"(<w:sz w:val="99999999999"/><w:szCs w:val="big"/>)", R"({"fontSize":2147483647})"}});
}

TEST(RunProperties, ConvertColors) {
  // A theme color wins over the literal value beside it, and the theme name none brings the
  // literal back. Shade and tint are hex bytes, BF being 191 and 33 being 51. A tint without a
  // theme color has nothing to act on and is dropped.
  Check({{R"(<w:color w:val="123456"/>)", R"({"color":{"argb":"0xFF123456"}})"},
         {R"(<w:color w:val="000000"/>)", R"({"color":{"argb":"0xFF000000"}})"},
         {R"(<w:color w:val="auto"/>)", R"({"color":{"automatic":8}})"},
         {R"(<w:color w:val="FF0000" w:themeColor="accent2" w:themeShade="BF"/>)",
          R"({"color":{"theme":5,"shade":191}})"},
         {R"(<w:color w:themeColor="text2" w:themeTint="33"/>)",
          R"({"color":{"theme":15,"tint":51}})"},
         {R"(<w:color w:val="FF0000" w:themeColor="none"/>)", R"({"color":{"argb":"0xFFFF0000"}})"},
         {R"(<w:color w:themeTint="33"/>)", "{}"},
         {R"(<w:highlight w:val="darkCyan"/>)", R"({"highlight":{"argb":"0xFF008080"}})"},
         {R"(<w:highlight w:val="none"/>)", R"({"highlight":{"automatic":16777215}})"}});
}

TEST(RunProperties, ConvertUnderlinesBordersAndShading) {
  // An underline of none is written out, as type 1 and style 0, so that it can override an
  // inherited one. Border size 1 is 2.5 twips and is cut to 2. An art border such as apples
  // becomes style 1, and nil writes the style without setting hasBorder. Automatic colors carry a
  // different number by use: 0 for underlines, 8 for borders and shading patterns, 5 for fills.
  Check({{R"(<w:u w:val="words"/>)", R"({"underline":2})"},
         {R"(<w:u w:val="none"/>)", R"({"underline":1,"underlineStyle":0})"},
         {R"(<w:u w:color="auto"/>)", R"({"underlineColor":{"automatic":0}})"},
         {R"(<w:bdr w:val="double" w:sz="1" w:color="auto"/>)",
          R"({"hasBorder":true,"borderStyle":7,"borderWidth":2,"borderColor":{"automatic":8}})"},
         {R"(<w:bdr w:val="apples"/>)", R"({"hasBorder":true,"borderStyle":1})"},
         {R"(<w:bdr w:val="nil"/>)", R"({"borderStyle":0})"},
         {R"(<w:shd w:val="pct37" w:color="auto" w:fill="auto"/>)",
          R"({"shadingColor":{"automatic":8},"shadingPattern":14,"shadingFill":{"automatic":5}})"},
         {R"(<w:shd w:fill="00FF00" w:themeFill="none"/>)",
          R"({"shadingFill":{"argb":"0xFF00FF00"}})"},
         {R"(<w:shd w:themeFill="background1" w:themeFillShade="D9"/>)",
          R"({"shadingFill":{"theme":12,"shade":217}})"}});
}

TEST(RunProperties, ConvertScriptsAndTypography) {
  // In the East Asian layout the low bits are 1 for vertical and 2 for combined text. Vertical
  // wins when both are set: 4097 is 0x1001, with 0x1000 for the compression. Combined text with
  // curly brackets is 0x402, or 1026. Stylistic sets form a bit mask in which set n is bit n - 1:
  // sets 1 and 3 give 1 + 4 = 5, while set 4 is switched off and 99 is out of range.
  Check({{R"(<w:vertAlign w:val="subscript"/><w:em w:val="underDot"/>)",
          R"({"emphasisMark":4,"verticalAlignment":-1})"},
         {R"(<w:vertAlign w:val="superscript"/>)", R"({"verticalAlignment":100})"},
         {R"(<w:lang w:val="fr-FR" w:eastAsia="ja-JP" w:bidi="he-IL"/>)",
          R"({"language":1036,"complexScriptLanguage":1037,"eastAsianLanguage":1041})"},
         {R"(<w:eastAsianLayout w:vert="1" w:vertCompress="1" w:combine="1"/>)",
          R"({"eastAsianLayout":4097})"},
         {R"(<w:eastAsianLayout w:vert="0" w:combine="1" w:combineBrackets="curly"/>)",
          R"({"eastAsianLayout":1026})"},
         {R"(<w:eastAsianLayout w:combine="0"/>)", R"({"eastAsianLayout":0})"},
         {R"(<w14:ligatures w14:val="historical"/><w14:numForm w14:val="oldStyle"/>
             <w14:numSpacing w14:val="proportional"/><w14:cntxtAlts/>)",
          R"({"ligatures":3,"numberForm":2,"numberSpacing":1,"contextualAlternates":true})"},
         {R"(<w14:ligatures w14:val="all"/>)", R"({"ligatures":0})"},
         {R"(<w14:stylisticSets><w14:styleSet w14:id="1"/><w14:styleSet w14:id="3"/>
             <w14:styleSet w14:id="4" w14:val="0"/><w14:styleSet w14:id="99"/></w14:stylisticSets>)",
          R"({"stylisticSets":5})"}});
}

TEST(RunProperties, PreferTheThemeFontToTheName) {
  // Theme references have a nonzero upper half, 131079 being 0x20007 and 65542 being 0x10006,
  // whereas a named font is a small table index. B gets index 0, so the name A, passed over for
  // its theme font, took no entry. An empty name writes nothing.
  Check(
      {{R"(<w:rFonts w:hint="eastAsia" w:ascii="A" w:asciiTheme="minorHAnsi" w:eastAsiaTheme="majorEastAsia"
                       w:cs="" w:hAnsi="B"/>)",
        R"({"asciiFont":131079,"eastAsianFont":65542,"highAnsiFont":0,"fontHint":1})"}});
}

TEST(RunProperties, OfTheMarkStayOnTheMark) {
  // Position 0 is the letter x and position 1 the paragraph mark, the only one of the two that may
  // turn bold.
  const auto doc = Import(P(R("x"), "<w:rPr><w:b/></w:rPr>"));
  EXPECT_FALSE(doc.RunBag(0).Has(run::kBold));
  EXPECT_TRUE(doc.RunBag(1).Get(run::kBold));
}

TEST(RunProperties, OfTheFirstRunAreCapturedWithoutWritingText) {
  NTxCaptureObject capture;
  const Package package(
      R"(<w:p><w:r><w:rPr><w:sz w:val="24"/></w:rPr><w:t>a</w:t></w:r><w:bookmarkStart w:id="1" w:name="b"/></w:p>)" +
      P(R("b", R"(<w:sz w:val="40"/>)")) +
      R"(<w:sectPr><w:headerReference w:type="default" r:id="header"/></w:sectPr>)");
  const auto doc = Import(Package(package).Part("header", Para("head")),
                          {.mode = mode::kContentOnly, .capture = &capture});
  // The first run has 12 points, stored as 240, and the second 20 points. A result of 400 would
  // mean that a later run had overwritten the capture.
  EXPECT_EQ(capture.runBag.Get(run::kFontSize), 240);
  EXPECT_EQ(doc.MainText(), "");
}

}  // namespace
}  // namespace inlet::test
