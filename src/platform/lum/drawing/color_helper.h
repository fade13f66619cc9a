// Conversions between the forms of a plain colour.
#pragma once

#include "platform/lum/drawing/color.h"

namespace inlet::drawing {

inline constexpr uint32_t kOpaque = 0xFF000000;
inline constexpr uint32_t kRgbMask = 0x00FFFFFF;
inline constexpr int kFullComponent = 255;

/// The hue is a fraction of a turn.
struct HslFractions {
  double hue = 0;
  double saturation = 0;
  double luminance = 0;
};

constexpr uint32_t PackRgb(uint32_t red, uint32_t green, uint32_t blue) {
  return red << 16 | green << 8 | blue;
}

namespace ColorHelper {

/// From and to 0xRRGGBB; alpha is left out, and components go to the nearest level.
Rgba unpack(uint32_t rgb);
uint32_t pack(const Rgba& color);

HslFractions rgbToHsl(const Rgba& color);
Rgba hslToRgb(const HslFractions& color);

/// 0xRRGGBB. Both are black for a value that is no such colour.
uint32_t getSystemColor(SystemColor color);
uint32_t getPresetColor(PresetColor color);

}  // namespace ColorHelper
}  // namespace inlet::drawing
