/*
 * Turns a DrawingML colour into the host's colour record, or into the nearest colour of its
 * highlight palette. ConvertDmlTextColor first reduces the transforms to one tint or shade. A
 * scheme colour then stays a reference to the theme with that change beside it, while other bases
 * are resolved to RGB. ConvertDmlHighlight resolves such a record against the theme and measures
 * its distance to the palette.
 */
#include "drawing/text/text_color.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "drawing/convert/color.h"
#include "drawing/convert/host_color.h"
#include "formatting/properties/color.h"
#include "formatting/properties/run_codes.h"
#include "platform/os/saturate.h"

namespace inlet {
namespace {

using drawing::TransformOperation;

constexpr double kFullChannel = 255;
constexpr double kWholeCrgb = 100000;
constexpr double kHueUnitsPerDegree = 60000;
constexpr double kDegreesPerTurn = 360;
constexpr uint32_t kRgbMask = 0xFFFFFF;

/// A luminance modulation is a shade, or a tint when the luminance is also offset.
TintAndShade ReadLuminanceChange(const std::vector<drawing::ColorTransform>& transforms) {
  TintAndShade change;
  const auto isLuminance = [](const drawing::ColorTransform& transform) {
    return transform.operation == TransformOperation::LumMod ||
           transform.operation == TransformOperation::LumOff;
  };
  // A single transform of another kind makes the whole list count as no change, even if it also
  // contains a modulation.
  if (transforms.empty() || !std::ranges::all_of(transforms, isLuminance)) return change;
  const drawing::ColorTransform* modulation = nullptr;
  bool hasOffset = false;
  for (const drawing::ColorTransform& transform : transforms) {
    // With several modulations the last one counts. Of an offset only the presence matters, not
    // its amount.
    if (transform.operation == TransformOperation::LumMod) modulation = &transform;
    if (transform.operation == TransformOperation::LumOff) hasOffset = true;
  }
  // An offset alone changes nothing.
  if (!modulation) return change;
  // The record keeps the low 16 bits of the amount, whatever the file's modulation.
  const auto amount =
      static_cast<uint16_t>(Saturate<int32_t>(std::trunc(modulation->value * kFullChannel)));
  (hasOffset ? change.tint : change.shade) = amount;
  return change;
}

uint32_t ResolveRgb(const dml::DmlColor::Base& base, TintAndShade change) {
  using Color = dml::DmlColor;
  if (const auto* rgb = std::get_if<Color::Rgb>(&base))
    return ResolveSystemColor(rgb->value, change);
  if (const auto* preset = std::get_if<Color::Preset>(&base)) {
    // The mask removes the alpha byte: 0xFF112233 becomes 0x112233.
    return ResolveSystemColor(preset->argb & kRgbMask, change);
  }
  if (const auto* system = std::get_if<Color::System>(&base)) {
    return GetSystemColor(system->color, change);
  }
  if (const auto* crgb = std::get_if<Color::Crgb>(&base)) {
    return ConvertRgbToHslTransform(
        {crgb->red / kWholeCrgb, crgb->green / kWholeCrgb, crgb->blue / kWholeCrgb}, change);
  }
  // std::get throws for anything but Hsl. Scheme colours never get here, as the caller returns
  // earlier for them; a new kind of base needs its own branch above.
  const auto& hsl = std::get<Color::Hsl>(base);
  // The hue becomes a fraction of a turn: 10800000 / 60000 = 180 degrees, / 360 = 0.5.
  return ApplyHslTransform(
      {hsl.hue / kHueUnitsPerDegree / kDegreesPerTurn, hsl.saturation, hsl.luminance}, change);
}

uint32_t Channel(uint32_t rgb, int shift) { return rgb >> shift & 0xFF; }

}  // namespace

ColorRecord ConvertDmlTextColor(const dml::DmlColor& color) {
  const TintAndShade change = ReadLuminanceChange(color.transforms);
  if (const auto* scheme = std::get_if<dml::SchemeColorValue>(&color.base)) {
    ColorRecord record = InitThemeColorRecord(MapThemeColorIndex(MapColorMappingValue(*scheme)));
    record.theme.tint = change.tint;
    record.theme.shade = change.shade;
    return record;
  }
  if (!color.Good()) return ColorRecord{};
  return InitColorRecord(ResolveRgb(color.base, change), AutoColor::Underline);
}

ColorRecord ConvertDmlHighlight(const dml::DmlColor& color, INTxHostDocument* themeSource) {
  const ColorRecord record = ConvertDmlTextColor(color);
  const uint32_t rgb = HostColorToRgb(&record, themeSource) & kRgbMask;
  wml::ColorRef nearest = 0;
  int64_t smallest = std::numeric_limits<int64_t>::max();
  // The host's highlights in its order, so that the first of two as near wins.
  for (auto index = static_cast<int>(wml::HighlightColor::Black);
       index <= static_cast<int>(wml::HighlightColor::LightGray) && smallest != 0; ++index) {
    const wml::ColorRef candidate = MapHighlightColor(static_cast<wml::HighlightColor>(index));
    int64_t distance = 0;
    // A COLORREF holds red in its lowest byte, the colour here in its highest.
    for (const auto& [shift, refShift] : {std::pair{16, 0}, std::pair{8, 8}, std::pair{0, 16}}) {
      // One side is widened to a signed type first; between unsigned channels 10 - 200 would wrap
      // instead of giving -190.
      const int64_t difference = int64_t{Channel(rgb, shift)} - Channel(candidate, refShift);
      distance += difference * difference;
    }
    if (distance < smallest) {
      smallest = distance;
      nearest = candidate;
    }
  }
  return InitColorRecordFromColorRef(nearest, AutoColor::NoHighlight);
}

}  // namespace inlet
