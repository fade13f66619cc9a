#include "formatting/properties/color.h"

#include "platform/lum/drawing/color_helper.h"
#include "platform/os/enum_map.h"

namespace inlet {
namespace {

using drawing::kOpaque;
using drawing::kRgbMask;
using wml::ThemeColorName;

constexpr EnumMap<ThemeColorName, uint16_t> kThemeColorIndexes{
    {ThemeColorName::Dark1, 0},        {ThemeColorName::Light1, 1},
    {ThemeColorName::Dark2, 2},        {ThemeColorName::Light2, 3},
    {ThemeColorName::Accent1, 4},      {ThemeColorName::Accent2, 5},
    {ThemeColorName::Accent3, 6},      {ThemeColorName::Accent4, 7},
    {ThemeColorName::Accent5, 8},      {ThemeColorName::Accent6, 9},
    {ThemeColorName::Hyperlink, 10},   {ThemeColorName::FollowedHyperlink, 11},
    {ThemeColorName::Background1, 12}, {ThemeColorName::Text1, 13},
    {ThemeColorName::Background2, 14}, {ThemeColorName::Text2, 15}};

}  // namespace

ColorRecord InitColorRecord(uint32_t value, AutoColor automatic) {
  ColorRecord record;
  record.value = value != 0 ? value : static_cast<uint32_t>(automatic);
  return record;
}

ColorRecord InitColorRecordFromColorRef(wml::ColorRef color, AutoColor automatic) {
  if (color > kRgbMask) return InitColorRecord(color & kRgbMask, automatic);
  return InitColorRecord(kOpaque | (color & 0xFF) << 16 | (color & 0xFF00) | color >> 16,
                         automatic);
}

ColorRecord InitThemeColorRecord(uint16_t index) {
  ColorRecord record;
  record.kind = ColorKind::Theme;
  record.theme = {.index = index, .shade = ThemeColor::kNone, .tint = ThemeColor::kNone, .zero = 0};
  return record;
}

uint16_t MapThemeColorIndex(ThemeColorName name) {
  return Lookup(kThemeColorIndexes, name).value_or(0);
}

std::optional<ColorRecord> ConvertColorAttributes(const wml::ColorAttributes& color,
                                                  AutoColor automatic) {
  if (color.themeColor) {
    ColorRecord record = InitThemeColorRecord(MapThemeColorIndex(*color.themeColor));
    if (color.themeTint) record.theme.tint = *color.themeTint;
    if (color.themeShade) record.theme.shade = *color.themeShade;
    return record;
  }
  if (color.value) return InitColorRecordFromColorRef(*color.value, automatic);
  return std::nullopt;
}

}  // namespace inlet
