/*
 * Works out what a brush doesn't store as such: its colour split into channels, a bounded opacity,
 * and its size in other units, converted by way of points.
 */
#include "platform/lum/ink/ink.h"

#include <algorithm>
#include <cmath>

#include "platform/os/enum_map.h"

namespace inlet::drawing::ink {
namespace {

constexpr double kPointsPerInch = 72;

constexpr EnumMap<InkUnit, double> kPointsPerUnit{{InkUnit::Centimeter, kPointsPerInch / 2.54},
                                                  {InkUnit::Millimeter, kPointsPerInch / 25.4},
                                                  {InkUnit::Inch, kPointsPerInch},
                                                  {InkUnit::Point, 1},
                                                  {InkUnit::Himetric, kPointsPerInch / 2540}};

// 2.54 cm becomes 72 points and then 1 inch. InkUnit::None has no entry in the table, so with it
// on either side the value returns unchanged.
std::optional<double> Convert(std::optional<double> value, InkUnit from, InkUnit to) {
  const auto fromPoints = Lookup(kPointsPerUnit, from);
  const auto toPoints = Lookup(kPointsPerUnit, to);
  if (!value || !fromPoints || !toPoints) return value;
  return *value * *fromPoints / *toPoints;
}

std::optional<double> Size(double value) {
  // The finiteness test also catches NaN, which `value < 0` would let through. Zero is kept.
  if (!std::isfinite(value) || value < 0) return std::nullopt;
  return value;
}

}  // namespace

Rgba Brush::getQColor() const {
  return {static_cast<uint8_t>(m_rgb >> 16), static_cast<uint8_t>(m_rgb >> 8),
          static_cast<uint8_t>(m_rgb), m_alpha};
}

void Brush::setTransparency(int32_t alpha) {
  // Clamped before the cast, as 256 would otherwise wrap to 0 and turn an opaque brush invisible.
  m_alpha = static_cast<uint8_t>(std::clamp<int32_t>(alpha, 0, kOpaque));
}

std::optional<double> Brush::getWidthBy(InkUnit unit) const {
  return Convert(m_width, m_widthUnit, unit);
}

std::optional<double> Brush::getHeightBy(InkUnit unit) const {
  return Convert(m_height, m_heightUnit, unit);
}

void Brush::setWidth(double width) { m_width = Size(width); }

void Brush::setHeight(double height) { m_height = Size(height); }

}  // namespace inlet::drawing::ink
