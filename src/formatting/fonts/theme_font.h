// The codes by which the host names the fonts of the theme.
#pragma once

#include "platform/host/fonts.h"
#include "platform/lum/wml/properties/run_pr.h"
#include "platform/os/enum_map.h"

namespace inlet {

inline int32_t MapThemeFontIndex(wml::ThemeFont font) {
  using enum wml::ThemeFont;
  using namespace theme_font;
  static constexpr EnumMap<wml::ThemeFont, int32_t> kCodes{
      {MajorEastAsia, kMajor + kEastAsian}, {MajorBidi, kMajor + kComplexScript},
      {MajorAscii, kMajor + kAscii},        {MajorHAnsi, kMajor + kHighAnsi},
      {MinorEastAsia, kMinor + kEastAsian}, {MinorBidi, kMinor + kComplexScript},
      {MinorAscii, kMinor + kAscii},        {MinorHAnsi, kMinor + kHighAnsi}};
  return Lookup(kCodes, font).value_or(0);
}

}  // namespace inlet
