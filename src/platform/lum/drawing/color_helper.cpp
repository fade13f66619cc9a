/*
 * Converts plain colours between packed 0xRRGGBB, red-green-blue fractions and
 * hue-saturation-luminance fractions, and looks up named ones by index. Both HSL directions
 * measure the hue in the same six sectors, so a change to the sector constants affects them
 * together. Nothing here keeps state.
 */
#include "platform/lum/drawing/color_helper.h"

#include <algorithm>
#include <cmath>

#include "platform/lum/drawing/named_colors.h"

namespace inlet::drawing::ColorHelper {
namespace {

// From red through yellow, green, cyan, blue and magenta back to red.
constexpr double kSectors = 6;
constexpr double kRedSector = 0;
constexpr double kGreenSector = 2;
constexpr double kBlueSector = 4;

// The enumerator's value is the table index, so an enum and its table must keep one order.
template <class Index>
uint32_t ColorAt(std::span<const NamedColor> colors, Index index) {
  const auto position = static_cast<size_t>(index);
  return position < colors.size() ? colors[position].rgb : 0;
}

}  // namespace

Rgba unpack(uint32_t rgb) {
  const auto component = [rgb](int shift) {
    return uint8_t(rgb >> shift) / double{kFullComponent};
  };
  return {component(16), component(8), component(0)};
}

uint32_t pack(const Rgba& color) {
  const auto level = [](double component) {
    // Clamping comes first, since a level above 255 would spill into the next byte of the packed
    // colour.
    return static_cast<uint32_t>(std::lround(std::clamp(component, 0.0, 1.0) * kFullComponent));
  };
  return PackRgb(level(color.red), level(color.green), level(color.blue));
}

HslFractions rgbToHsl(const Rgba& color) {
  const auto [low, high] = std::minmax({color.red, color.green, color.blue});
  const double chroma = high - low;
  const double luminance = (high + low) / 2;
  // A grey has no hue, and going on would divide by zero.
  if (chroma <= 0) return {.luminance = luminance};

  double sector = kBlueSector + (color.red - color.green) / chroma;
  if (high == color.red) {
    // This can be negative: magenta (1, 0, 1) gives -1, which the added six sectors turn into 5, a
    // hue of 5/6.
    sector = kRedSector + (color.green - color.blue) / chroma;
  } else if (high == color.green) {
    sector = kGreenSector + (color.blue - color.red) / chroma;
  }
  const double greatestChroma = std::max(chroma, std::min(high + low, 2 - high - low));
  return {std::fmod(sector + kSectors, kSectors) / kSectors, chroma / greatestChroma, luminance};
}

Rgba hslToRgb(const HslFractions& color) {
  const double halfChroma = color.saturation * std::min(color.luminance, 1 - color.luminance);
  // A component is at its highest within one sector of its own hue, and lowest from two away.
  const auto component = [&](double ownSector) {
    // The remainder takes the shorter way round: a hue at 5.5 sectors lies 0.5 from red, not 5.5.
    const double away = std::abs(std::remainder(color.hue * kSectors - ownSector, kSectors));
    const double strength = std::clamp(2 - away, 0.0, 1.0);
    return std::clamp(color.luminance + halfChroma * (2 * strength - 1), 0.0, 1.0);
  };
  return {component(kRedSector), component(kGreenSector), component(kBlueSector)};
}

uint32_t getSystemColor(SystemColor color) { return ColorAt(SystemColors(), color); }

uint32_t getPresetColor(PresetColor color) { return ColorAt(PresetColors(), color); }

}  // namespace inlet::drawing::ColorHelper
