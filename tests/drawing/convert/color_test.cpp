/*
 * Checks colors on two paths. Colors in drawing markup are imported inside a solid fill and read
 * back as JSON, which shows how kinds, units and transforms are kept. Host color records are built
 * directly and then converted to drawing colors, compared, or resolved to numeric values with tint
 * and shade applied. A third group maps plain color values to preset indexes.
 */
#include "drawing/convert/color.h"

#include "drawing/convert/host_color.h"
#include "drawing/convert/one_shape.h"
#include "platform/lum/drawing/named_colors.h"

namespace inlet::test {
namespace {

using drawing::Color;
using drawing::SchemeColor;
using enum drawing::TransformOperation;

// The color is wrapped in a solid fill so that it reaches the converter through a whole import.
// The result is an empty string when no color is kept.
std::string ColorOf(const std::string& color) {
  return PropertyValueOf("<a:solidFill>" + color + "</a:solidFill>", "/fill/color");
}

ColorRecord Value(uint32_t value) {
  ColorRecord record;
  record.value = value;
  return record;
}

// Theme index 4 is the same number that the scheme color accent1 has in the drawing model.
ColorRecord Accent1(TintAndShade change) {
  return {ColorKind::Theme, {{.index = 4, .shade = change.shade, .tint = change.tint}}};
}

// Hues wrap into one turn, so -60000 becomes 21600000 - 60000 = 21540000. Percentages may be
// written as 50% or 50000; the crgb parts stay integers, while saturation and luminance become
// fractions. Bad values differ by kind: invalid hex drops the color, an unknown preset becomes 7,
// and an unknown scheme name loses only the scheme and keeps its transforms.
TEST(DmlColor, KeepsEachKindOfColor) {
  const XmlAndJson cases[] = {
      {"<a:srgbClr val='0a0B0c'/>", "{'rgb':'0A0B0C'}"},
      {"<a:scrgbClr r='100000' g='50%' b='0'/>", "{'crgb':{'red':100000,'green':50000,'blue':0}}"},
      {"<a:hslClr hue='-60000' sat='25000' lum='50%'/>",
       "{'hsl':{'hue':21540000,'saturation':0.25,'luminance':0.5}}"},
      {"<a:sysClr val='window' lastClr='FEFEFE'/>", "{'system':5,'lastColor':'FEFEFE'}"},
      {"<a:sysClr val='windowText'/>", "{'system':8,'lastColor':'000000'}"},
      {"<a:schemeClr val='tx1'/>", "{'scheme':13}"},
      {"<a:schemeClr val='bg2'/>", "{'scheme':14}"},
      {"<a:schemeClr val='phClr'/>", "{'scheme':16}"},
      {"<a:prstClr val='cyan'/>", "{'preset':2}"},
      {"<a:prstClr val='mauve'/>", "{'preset':7}"},
      {"<a:srgbClr val='red'/>", ""},
      {"<a:schemeClr val='accent7'><a:inv/></a:schemeClr>",
       "{'transforms':[{'operation':15,'value':0}]}"}};
  for (const auto& [xml, json] : cases) EXPECT_THAT(ColorOf(xml), IsJson(json)) << xml;
}

TEST(DmlColor, NumbersTransformsAlphabeticallyAndKeepsTheirOrder) {
  const std::string names[] = {"alpha",  "alphaMod", "alphaOff", "blue",   "blueMod",  "blueOff",
                               "comp",   "gamma",    "gray",     "green",  "greenMod", "greenOff",
                               "hue",    "hueMod",   "hueOff",   "inv",    "invGamma", "lum",
                               "lumMod", "lumOff",   "red",      "redMod", "redOff",   "sat",
                               "satMod", "satOff",   "shade",    "tint"};
  // An unknown transform and one whose value is not a number are both skipped and leave no entry
  // in the result.
  std::string transforms = "<a:unknown val='1'/><a:tint val='much'/>";
  std::string expected;
  // Runs from 27 down to 0, so the transforms are written in the reverse of their numeric order; a
  // converter that sorted them would fail. The index is signed because the loop ends by going
  // below 0.
  for (int code = std::size(names) - 1; code >= 0; --code) {
    const std::string& name = names[code];
    // Only hue and hueOff are angles and keep 50000. hueMod is a factor and becomes 0.5 like the
    // other percentages.
    const bool isAngle = name == "hue" || name == "hueOff";
    const bool hasNoValue =
        name == "comp" || name == "gamma" || name == "gray" || name.starts_with("inv");
    transforms += "<a:" + name + " val='50000'/>";
    expected += "{'operation':" + std::to_string(code) + ",'value':" +
                (isAngle      ? "50000"
                 : hasNoValue ? "0"
                              : "0.5") +
                (code ? "}," : "}");
  }
  EXPECT_THAT(ColorOf("<a:srgbClr val='000000'>" + transforms + "</a:srgbClr>"),
              IsJson("{'rgb':'000000','transforms':[" + expected + "]}"));
}

TEST(DmlColor, EveryPresetReachesAPresetOfItsOwnColor) {
  ASSERT_EQ(drawing::PresetColors().size(), 190u);
  for (const auto& [name, rgb] : drawing::PresetColors()) {
    // Compares colors and not indexes, since names that share a color cannot each get their own
    // index back. The alpha byte must be set: with alpha 0, even FF0000 gives 7, as the last case
    // below shows.
    EXPECT_EQ(drawing::ColorHelper::getPresetColor(MapArgbToPresetColorIndex(0xFF000000 | rgb)),
              rgb)
        << name;
  }

  // Inexact colors are covered too: 0000CE shares 124 with its neighbor 0000CD, but FF0001, just
  // as close to FF0000, gives 7.
  const std::pair<uint32_t, int> cases[] = {{0xFF9ACD32, 189}, {0xFF8FBC8F, 34},  {0xFFFFB6C1, 93},
                                            {0xFFFF00FF, 67},  {0xFF3CB371, 134}, {0xFF0000CD, 124},
                                            {0xFF0000CE, 124}, {0xFFE10000, 88},  {0xFFADFF30, 75},
                                            {0xFFFF0001, 7},   {0x00FF0000, 7}};
  for (const auto& [argb, index] : cases) {
    EXPECT_EQ(static_cast<int>(MapArgbToPresetColorIndex(argb)), index) << std::hex << argb;
  }
}

// A value with a zero alpha byte is automatic whatever its lower bytes hold. A shade of 0xBF is
// 191 / 255, about 0.75 of the luminance. A tint of 0x99 is 153 / 255 = 0.6, with the remaining
// 0.4 added as an offset. When both are set the tint wins: 127 gives 0.5 and 0.5, and the shade of
// 64 leaves no trace.
TEST(HostColor, BecomesADrawingColor) {
  const Color automatic{Color::System{drawing::SystemColor::WindowText, 0}};
  const std::pair<ColorRecord, Color> cases[] = {
      {Value(0x00FF0000), automatic},
      {Value(0xFFFF0000), Color::fromRgb(0xFF0000)},
      {Accent1({}), {SchemeColor::Accent1}},
      {Accent1({.shade = 0xBF}), {SchemeColor::Accent1, {{LumMod, 0.75}}}},
      {Accent1({.tint = 0x99}), {SchemeColor::Accent1, {{LumMod, 0.6}, {LumOff, 0.4}}}},
      {Accent1({.tint = 127, .shade = 64}),
       {SchemeColor::Accent1, {{LumMod, 0.5}, {LumOff, 0.5}}}}};
  for (const auto& [record, color] : cases) {
    EXPECT_EQ(ConvertHostColorToDrawingColor(&record), color);
  }
  EXPECT_EQ(ConvertHostColorToDrawingColor(nullptr), automatic);
}

TEST(HostColor, NoRecordEqualsOnlyAnAutomaticColor) {
  const ColorRecord automatic = Value(0), otherCode = Value(8), black = Value(0xFF000000);
  EXPECT_TRUE(AreHostColorsEqual(nullptr, nullptr));
  EXPECT_TRUE(AreHostColorsEqual(nullptr, &automatic));
  EXPECT_TRUE(AreHostColorsEqual(&black, &black));
  EXPECT_FALSE(AreHostColorsEqual(&black, nullptr));
  // Both values have a zero alpha byte, yet the comparison tells them apart.
  EXPECT_FALSE(AreHostColorsEqual(&automatic, &otherCode));
}

TEST(HostColor, TintsAndShadesTheLuminance) {
  EXPECT_EQ(ResolveSystemColor(0x336699, {}), 0xFF336699);
  // Tint 0 replaces the whole luminance with white. Shade 0 alone would mean black, so this also
  // shows that the tint takes precedence.
  EXPECT_EQ(ResolveSystemColor(0x336699, {.tint = 0, .shade = 0}), 0xFFFFFFFF);
  EXPECT_EQ(ResolveSystemColor(0x4F81BD, {.shade = 0xBF}), 0xFF366091);
  EXPECT_EQ(ResolveSystemColor(0x4F81BD, {.tint = 0x99}), 0xFF95B3D7);
  EXPECT_EQ(GetSystemColor(drawing::SystemColor::Window, {.shade = 0x80}), 0xFF7F7F7F);
  // The green part is 0.5 * 255 = 127.5 and ends as 0x7F, not 0x80.
  EXPECT_EQ(ConvertRgbToHslTransform({1, 0.5, 0}, {}), 0xFFFF7F00);

  const ColorRecord code = Value(8), accent = Accent1({.shade = 0xBF});
  // No record gives 0, and a plain value comes back as stored, without an alpha byte added. The
  // theme color matches the shaded 4F81BD above, so that is accent1 when the second argument is
  // null.
  EXPECT_EQ(HostColorToRgb(nullptr, nullptr), 0u);
  EXPECT_EQ(HostColorToRgb(&code, nullptr), 8u);
  EXPECT_EQ(HostColorToRgb(&accent, nullptr), 0xFF366091);
}

}  // namespace
}  // namespace inlet::test
