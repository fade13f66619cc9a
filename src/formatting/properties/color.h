// Makes the host's colour records.
#pragma once

#include "platform/host/properties/records.h"
#include "platform/lum/wml/properties/color.h"

namespace inlet {

/// A record that holds `value`, which is 0xFFRRGGBB or a code; 0 stands for `automatic`.
ColorRecord InitColorRecord(uint32_t value, AutoColor automatic);
inline ColorRecord AutoColorRecord(AutoColor automatic) { return InitColorRecord(0, automatic); }
ColorRecord InitColorRecordFromColorRef(wml::ColorRef color, AutoColor automatic);
/// A theme colour without tint or shade.
ColorRecord InitThemeColorRecord(uint16_t index);

/// The host numbers a theme's colours as the drawing model does.
constexpr uint16_t MapThemeColorIndex(drawing::SchemeColor color) {
  return static_cast<uint16_t>(color);
}

/// The theme colour wins over the value. None when the attributes name no colour.
std::optional<ColorRecord> ConvertColorAttributes(const wml::ColorAttributes& color,
                                                  AutoColor automatic);

}  // namespace inlet
