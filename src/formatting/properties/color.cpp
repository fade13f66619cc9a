/*
 * Turns a document's colours into host records. A colour is either a theme index with tint and
 * shade, or a plain value, which passes through InitColorRecord so that a zero becomes the
 * caller's automatic colour.
 */
#include "formatting/properties/color.h"

#include "platform/lum/drawing/color_helper.h"

namespace inlet {
namespace {

using drawing::kOpaque;
using drawing::kRgbMask;

}  // namespace

ColorRecord InitColorRecord(uint32_t value, AutoColor automatic) {
  ColorRecord record;
  record.value = value != 0 ? value : static_cast<uint32_t>(automatic);
  return record;
}

ColorRecord InitColorRecordFromColorRef(wml::ColorRef color, AutoColor automatic) {
  // Any bit above the mask leaves the opaque byte off, so 0xFF000000 comes to 0 and gives the
  // automatic colour.
  if (color > kRgbMask) return InitColorRecord(color & kRgbMask, automatic);
  // Red and blue change ends: 0x0000FF, red, gives 0xFFFF0000. The opaque bits keep black from
  // coming to 0.
  return InitColorRecord(kOpaque | (color & 0xFF) << 16 | (color & 0xFF00) | color >> 16,
                         automatic);
}

ColorRecord InitThemeColorRecord(uint16_t index) {
  ColorRecord record;
  record.kind = ColorKind::Theme;
  record.theme = {.index = index, .shade = ThemeColor::kNone, .tint = ThemeColor::kNone, .zero = 0};
  return record;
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
