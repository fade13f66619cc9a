/*
 * Translates parsed DrawingML colours into the drawing model. ConvertDmlColor visits the kind of
 * base colour that the source holds, writes the matching base into the target and then appends the
 * transforms. Scheme colours go through a fixed table. Preset colours arrive as ARGB values and
 * are searched for in the list of named colours, where some values are codes for a second name
 * rather than real colours. Scheme and preset values that find no match end in a fixed default
 * instead of an error.
 */
#include "drawing/convert/color.h"

#include <algorithm>

#include "platform/lum/drawing/color_helper.h"
#include "platform/lum/drawing/named_colors.h"
#include "platform/os/enum_map.h"
#include "platform/os/overloaded.h"

namespace inlet {
namespace {

using dml::DmlColor;
using drawing::Color;
using drawing::NamedColor;
using drawing::PresetColor;
using From = dml::SchemeColorValue;
using To = drawing::SchemeColor;

constexpr EnumMap<From, To> kSchemeColors{{From::Placeholder, To::Placeholder},
                                          {From::Dark1, To::Dark1},
                                          {From::Light1, To::Light1},
                                          {From::Dark2, To::Dark2},
                                          {From::Light2, To::Light2},
                                          {From::Accent1, To::Accent1},
                                          {From::Accent2, To::Accent2},
                                          {From::Accent3, To::Accent3},
                                          {From::Accent4, To::Accent4},
                                          {From::Accent5, To::Accent5},
                                          {From::Accent6, To::Accent6},
                                          {From::Hyperlink, To::Hyperlink},
                                          {From::FollowedHyperlink, To::FollowedHyperlink},
                                          {From::Background1, To::Background1},
                                          {From::Background2, To::Background2},
                                          {From::Text1, To::Text1},
                                          {From::Text2, To::Text2}};

/// A colour goes to the first preset that has it, but for the first two of these. The others are
/// not true colours: they are codes that tell a name from its synonyms.
constexpr EnumMap<uint32_t, std::string_view> kSpecialValues{
    {0x0000CD, "mediumBlue"},     {0x3CB371, "medSeaGreen"},   {0x006402, "darkGrey"},
    {0x006403, "darkGrey"},       {0x8FBC8B, "darkSeaGreen"},  {0x8FBC8C, "darkSeaGreen"},
    {0x2F4F51, "darkSlateGrey"},  {0x2F4F52, "darkSlateGrey"}, {0x69696A, "dimGrey"},
    {0xADFF30, "grey"},           {0xFFB6C2, "lightGrey"},     {0xFFB6C3, "lightGrey"},
    {0xFFB6C4, "lightPink"},      {0xFFB6C5, "lightPink"},     {0x77889B, "lightSlateGrey"},
    {0x77889C, "lightSlateGrey"}, {0x708091, "slateGrey"},     {0xFFFF01, "yellowGreen"}};

/// The code of the second name of each of these is its colour plus one.
constexpr std::string_view kTwiceNamed[] = {
    // clang-format off
    "darkBlue", "darkCyan", "darkGoldenrod", "darkGray", "darkGreen", "darkKhaki", "darkMagenta",
    "darkOliveGreen", "darkOrange", "darkOrchid", "darkRed", "darkSalmon", "darkSlateBlue",
    "darkSlateGray", "darkTurquoise", "darkViolet", "lightBlue", "lightCoral", "lightCyan",
    "lightGoldenrodYellow", "lightGray", "lightSalmon", "lightSeaGreen", "lightSkyBlue",
    "lightSlateGray", "lightSteelBlue", "lightYellow", "medAquamarine", "mediumBlue",
    "mediumOrchid", "mediumPurple", "mediumSlateBlue", "mediumSpringGreen", "mediumTurquoise",
    "mediumVioletRed", "medSeaGreen",
    // clang-format on
};

// The position in PresetColors() is cast straight to the enum, so that list and PresetColor must
// keep the same order. When several presets match, the first one wins.
template <class Predicate>
std::optional<PresetColor> FindPreset(Predicate matches) {
  const auto presets = drawing::PresetColors();
  const auto found = std::find_if(presets.begin(), presets.end(), matches);
  if (found == presets.end()) return std::nullopt;
  return static_cast<PresetColor>(found - presets.begin());
}

// Goes from the most specific rule to the loosest: special values by name, then an exact colour,
// then a code of colour plus one. For example, 0x006403 is found in the special table and yields
// the preset named darkGrey, without its colour being compared.
std::optional<PresetColor> FindPresetOf(uint32_t rgb) {
  if (const auto name = Lookup(kSpecialValues, rgb)) {
    return FindPreset([&](const NamedColor& color) { return color.name == *name; });
  }
  // Must come before the search for codes: a true colour that happens to be one above another
  // would otherwise be taken for a second name.
  if (const auto own = FindPreset([&](const NamedColor& color) { return color.rgb == rgb; })) {
    return own;
  }
  // With darkBlue at 0x00008B, the value 0x00008C matches no colour exactly, but minus one it is
  // darkBlue, which is in kTwiceNamed, so darkBlue is returned. A preset that is not in that list
  // never matches this way.
  return FindPreset([&](const NamedColor& color) {
    return color.rgb + 1 == rgb && std::ranges::count(kTwiceNamed, color.name) != 0;
  });
}

// Adds behind the transforms that the target already has and keeps the source's order, which
// matters because DrawingML applies colour transforms one after another.
void ApplyColorTransforms(const std::vector<drawing::ColorTransform>& transforms, Color& target) {
  target.transforms.insert(target.transforms.end(), transforms.begin(), transforms.end());
}

}  // namespace

// A value that the table lacks becomes Dark1.
drawing::SchemeColor MapColorMappingValue(dml::SchemeColorValue value) {
  return Lookup(kSchemeColors, value).value_or(To::Dark1);
}

PresetColor MapArgbToPresetColorIndex(uint32_t argb) {
  // A value without the opaque alpha bits compares below kOpaque and turns black, even when its
  // lower bits are the colour of a preset.
  if (argb < drawing::kOpaque) return PresetColor::Black;
  return FindPresetOf(argb & drawing::kRgbMask).value_or(PresetColor::Black);
}

void ConvertDmlColor(const DmlColor& source, Color& target) {
  Color::Base& base = target.base;
  const Overloaded setBase{
      [](std::monostate) {},
      [&](DmlColor::Rgb rgb) { base = Color::Rgb{rgb.value}; },
      [&](DmlColor::Crgb light) {
        // The components only change type here; their scale stays that of the source.
        base = Color::Crgb{double(light.red), double(light.green), double(light.blue)};
      },
      [&](DmlColor::Hsl hsl) {
        base = Color::Hsl{drawing::PositiveFixedAngle(hsl.hue), hsl.saturation, hsl.luminance};
      },
      [&](DmlColor::System system) {
        // Keeps the last known colour next to the system colour's name, as the source has both.
        base = Color::System{system.color, system.lastColor};
      },
      [&](dml::SchemeColorValue scheme) { base = MapColorMappingValue(scheme); },
      [&](DmlColor::Preset preset) { base = MapArgbToPresetColorIndex(preset.argb); }};
  std::visit(setBase, source.base);
  ApplyColorTransforms(source.transforms, target);
}

// Starts from a default Color, so a source without a base yields the default base with the
// source's transforms on it.
Color ConvertDmlColor(const DmlColor& source) {
  Color color;
  ConvertDmlColor(source, color);
  return color;
}

}  // namespace inlet
