/*
 * Feeds text as VML attributes spell it to the value parsers, and one whole style string to
 * ParseStyle, and compares the typed results. The tests share no state; the longer ones walk a
 * table of text and expected value. In each of them, text that cannot be read gives an absent
 * value and not a zero.
 */
#include "platform/lum/vml/values.h"

#include <gtest/gtest.h>

#include "platform/lum/vml/style.h"

namespace inlet::vml {
namespace {

using lum::LengthUnit;

TEST(VmlValues, LengthsKeepTheirUnitAndABadOneIsAbsent) {
  // A finite value keeps its number and unit as written, with no conversion. 1e308 still fits a
  // double, whereas 1e999 does not and so counts as unreadable.
  const std::pair<std::string_view, std::optional<std::pair<double, LengthUnit>>> cases[] = {
      {"12", {{12, LengthUnit::Number}}},
      {"1.5pt", {{1.5, LengthUnit::Point}}},
      {" -.5in ", {{-0.5, LengthUnit::Inch}}},
      {"2cm", {{2, LengthUnit::Centimetre}}},
      {"3MM", {{3, LengthUnit::Millimetre}}},
      {"1pc", {{1, LengthUnit::Pica}}},
      {"914400emu", {{914400, LengthUnit::Emu}}},
      {"50%", {{50, LengthUnit::Percent}}},
      {"1e308pt", {{1e308, LengthUnit::Point}}},
      {"1e999pt", std::nullopt},
      {"pt", std::nullopt},
      {"12 furlongs", std::nullopt}};
  for (const auto& [text, expected] : cases) {
    const auto length = ParseLength(text);
    // Has to stop the test on a mismatch, since the lines below read through both optionals.
    ASSERT_EQ(length.has_value(), expected.has_value()) << text;
    if (!length) continue;
    EXPECT_EQ(length->value, expected->first) << text;
    EXPECT_EQ(length->unit, expected->second) << text;
  }
}

TEST(VmlValues, FractionsAnglesBooleansAndNumbers) {
  EXPECT_EQ(ParseFraction("32768f"), 0.5);
  // The f and fd suffixes both divide by 65536: 32768 / 65536 is 0.5 and -5898240 / 65536 is -90.
  EXPECT_EQ(ParseFraction("-5898240fd"), -90);
  EXPECT_EQ(ParseFraction(".25"), 0.25);
  EXPECT_EQ(ParseFraction("half"), std::nullopt);
  for (const auto* on : {"t", "TRUE", "On", "1"}) EXPECT_EQ(ParseBool(on), true) << on;
  for (const auto* off : {"f", "False", "OFF", "0"}) EXPECT_EQ(ParseBool(off), false) << off;
  EXPECT_EQ(ParseBool("yes"), std::nullopt);
  // A finite number outside the 32-bit range is held to the nearest limit, but one too large for a
  // double is absent.
  EXPECT_EQ(ParseInt("99999999999"), INT32_MAX);
  EXPECT_EQ(ParseInt("-99999999999"), INT32_MIN);
  EXPECT_EQ(ParseInt("1e999"), std::nullopt);
}

TEST(VmlValues, ColorsOfEveryForm) {
  // A three-digit colour doubles each digit, so #f0c becomes FF00CC, while five digits fit neither
  // form. A modifier's amount is held to 255, which is what 999 turns into.
  const std::pair<std::string_view, std::optional<VmlColor>> cases[] = {
      {"#4f81bd", VmlColor{0x4F81BD}},
      {"#f0c", VmlColor{0xFF00CC}},
      {"silver", VmlColor{0xC0C0C0}},
      {"White [3212]", VmlColor{0xFFFFFF, false, 3212}},
      {"windowText", VmlColor{0x000000, true}},
      {"buttonFace", VmlColor{0xF0F0F0, true}},
      {"fill darken(118)", VmlColor{0, false, {}, VmlColor::Modifier::Darken, 118}},
      {"fill lighten(999)", VmlColor{0, false, {}, VmlColor::Modifier::Lighten, 255}},
      {"#12345", std::nullopt},
      {"fill sideways(3)", std::nullopt},
      {"nocolour", std::nullopt}};
  for (const auto& [text, expected] : cases) EXPECT_EQ(ParseColor(text), expected) << text;
}

TEST(VmlValues, ListsPairPointsAndKeepEmptyMembers) {
  // Commas and blanks both separate. The five numbers give (10, 20) and (30, -4), and the last 7
  // has no partner and is dropped. Top is thus the second point's -4 and bottom the first point's
  // 20.
  const NVmlPointList list = ParsePointList("10pt,20pt 30,-4 7");
  ASSERT_EQ(list.points.size(), 2u);
  EXPECT_EQ(list.GetLeft(), 10);
  EXPECT_EQ(list.GetTop(), -4);
  EXPECT_EQ(list.GetRight(), 30);
  EXPECT_EQ(list.GetBottom(), 20);

  // Empty and unreadable members keep their place as absent values, so the fourth length is still
  // found at index 3.
  const auto insets = ParseLengthList("0.05in,,bad,3.6pt");
  ASSERT_EQ(insets.size(), 4u);
  EXPECT_EQ(insets[0]->unit, LengthUnit::Inch);
  EXPECT_FALSE(insets[1]);
  EXPECT_FALSE(insets[2]);
  EXPECT_EQ(insets[3]->value, 3.6);
}

TEST(VmlStyle, TheLastDeclarationHoldsAndABadOneIsAbsent) {
  const NVmlStyle style = ParseStyle(
      "WIDTH:72pt;width:144pt; Height : 36pt ;position:absolute;z-index:99999999999;"
      "margin-left:10pt;margin-left:wide;mso-next-textbox:#B;font-family:'Arial';junk;"
      "v-text-anchor:\"middle\";mso-width-percent:400;flip:x y");
  EXPECT_EQ(style.width.value, 144);
  EXPECT_EQ(style.height.value, 36);
  EXPECT_EQ(style.position, CssPosition::Absolute);
  EXPECT_EQ(style.zIndex, INT32_MAX);
  // The unreadable "wide" also cancels the earlier 10pt, so the property counts as not set.
  EXPECT_FALSE(style.TestMasker(CssProperty::MarginLeft));
  EXPECT_EQ(style.nextTextBoxId, u"B");
  EXPECT_EQ(style.textAnchor, TextAnchor::Middle);
  EXPECT_EQ(style.msoWidthPercent, 400);
  EXPECT_TRUE(style.flipX && style.flipY);
  EXPECT_FALSE(style.TestMasker(CssProperty::MsoLeftPercent));
}

}  // namespace
}  // namespace inlet::vml
