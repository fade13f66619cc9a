#include "values/parsers.h"

#include <gtest/gtest.h>

#include "platform/lum/vml/length.h"
#include "platform/os/enum_map.h"

namespace inlet {
namespace {

using enum lum::LengthUnit;

TEST(Parsers, OnOffKnowsFiveExactSpellings) {
  for (const WStrView on : {u"true", u"True", u"on", u"1", u"t"}) EXPECT_TRUE(ParseOnOff(on));
  for (const WStrView off : {u"TRUE", u"On", u" true", u"0", u""}) EXPECT_FALSE(ParseOnOff(off));
}

TEST(Parsers, AnIntegerEndsAtTheFirstOtherCharacter) {
  constexpr EnumMap<WStrView, int32_t> kCases{{u"12abc", 12},
                                              {u"abc", 0},
                                              {u" \t-7", -7},
                                              {u"+3.9", 3},
                                              {u"- 1", 0},
                                              {u"-2147483648", INT32_MIN},
                                              {u"99999999999999999999999", INT32_MAX}};
  for (const auto& [text, number] : kCases) EXPECT_EQ(ParseInt(text), number) << ToUtf8(text);
}

TEST(Parsers, ADoubleDropsEveryComma) {
  constexpr EnumMap<WStrView, double> kCases{{u"1,234.5", 1234.5}, {u"3,5", 35},  {u"-2.5e1", -25},
                                             {u"2x", 0},           {u"1e999", 0}, {u"", 0}};
  for (const auto& [text, number] : kCases) EXPECT_EQ(ParseDouble(text), number) << ToUtf8(text);
}

TEST(Parsers, ADateKeepsItsClockTime) {
  constexpr EnumMap<WStrView, double> kCases{{u"2010-05-04T18:00:00Z", 40302.75},
                                             {u"2010-05-04T18:00:00-07:00", 40302.75},
                                             {u"2010-05-04T18:00:00.9999", 40302.75},
                                             {u"2010-05-04", 40302},
                                             {u"1899-12-29T06:00:00Z", -1.25},
                                             {u"0001-01-01T00:00:00Z", 0},
                                             {u"2010-02-30T00:00:00Z", 0},
                                             {u"some time ago", 0},
                                             {u"", 0}};
  for (const auto& [text, date] : kCases) EXPECT_EQ(ParseXsdDateTime(text), date) << ToUtf8(text);
}

TEST(Length, ConvertsEveryAbsoluteUnit) {
  struct Case {
    lum::MUnit length;
    double twips, emu;
  };
  for (const Case& c : {Case{{72, Number}, 1080.5, 685800},
                        {{0, Number}, 0, 0},
                        {{1, Centimetre}, 567.8758865248227, 360000},
                        {{2, Millimetre}, 113.97517730496454, 72000},
                        {{1, Inch}, 1440.5, 914400},
                        {{3, Point}, 60, 38100},
                        {{1, Pica}, 240.5, 152400},
                        {{1, PicaAlternate}, 240.5, 152400},
                        {{2, Twip}, 2, 1270},
                        {{1270, Emu}, 2, 1270},
                        {{72, LogicalPixel}, 1080, 685800}}) {
    EXPECT_DOUBLE_EQ(LengthToTwips(c.length).value(), c.twips);
    EXPECT_DOUBLE_EQ(LengthToEmu(c.length).value(), c.emu);
  }
  for (const auto unit : {None, Relative, Percent, Fixed1616}) {
    EXPECT_FALSE(LengthToTwips({1, unit}) || LengthToEmu({1, unit}));
    EXPECT_EQ(LengthToEmu({0, unit}).has_value(), !IsUnitlessZero({0, unit}));
  }
}

TEST(Length, OnlyRatiosBecomeFixedPoint) {
  EXPECT_EQ(LengthToFixed({50, Percent}), 32768);
  EXPECT_EQ(LengthToFixed({-1.5, Number}), -98304);
  EXPECT_EQ(LengthToFixed({-7.9, Fixed1616}), -7);
  EXPECT_EQ(LengthToFixed({1e30, Number}), INT32_MAX);
  EXPECT_FALSE(LengthToFixed({1, Point}));
}

}  // namespace
}  // namespace inlet
