/*
 * Converts lengths by switching on the unit and multiplying in double, with no value for a unit
 * that has no case. Pixels go through points at the screen's dpi on the way to twips and to EMU,
 * so both results rest on the same scale. The fixed-point functions all end in RoundToInt, which
 * rounds and then saturates.
 */
#include "platform/lum/vml/length.h"

#include <cmath>

#include "platform/os/saturate.h"
#include "platform/os/screen.h"

namespace inlet {
namespace {

using enum lum::LengthUnit;

constexpr double kMillimetresPerCentimetre = 10;
constexpr double kPointsPerInch = 72;
constexpr double kPointsPerPica = 12;
constexpr double kTwipsPerPoint = 20;
constexpr double kTwipsPerInch = kPointsPerInch * kTwipsPerPoint;
constexpr double kTwipsPerMillimetre = 56.73758865248227;  // the host's inch has 25.38 mm
constexpr double kEmuPerTwip = 635;
constexpr double kEmuPerPoint = 12700;
constexpr double kEmuPerInch = kPointsPerInch * kEmuPerPoint;
constexpr double kEmuPerMillimetre = 36000;
constexpr double kEmuPerCentimetre = kMillimetresPerCentimetre * kEmuPerMillimetre;
constexpr double kFixedOne = 1 << 16;

/// Makes the caller's truncation round. Only some units get it.
constexpr double kHalf = 0.5;

double PixelsToPoints(double pixels) { return pixels / kScreenDpi * kPointsPerInch; }

}  // namespace

std::optional<double> LengthToTwips(lum::MUnit length) {
  const double value = length.value;
  switch (length.unit) {
    case Number: return ScreenPixelsToTwips(value);
    // The half matters where the caller truncates: 1 mm is 56.74 twips, which becomes 57.24 and
    // truncates to 57 rather than 56.
    case Centimetre: return value * kMillimetresPerCentimetre * kTwipsPerMillimetre + kHalf;
    case Millimetre: return value * kTwipsPerMillimetre + kHalf;
    case Inch: return value * kTwipsPerInch + kHalf;
    case Point: return value * kTwipsPerPoint;
    case Pica:
    case PicaAlternate: return value * kPointsPerPica * kTwipsPerPoint + kHalf;
    case Twip: return value;
    case Emu: return value / kEmuPerTwip;
    case LogicalPixel: return LogicalPixelsToTwips(value);
    default: return std::nullopt;
  }
}

std::optional<double> LengthToEmu(lum::MUnit length) {
  const double value = length.value;
  // Lets a zero through in units that have no case below, such as 0 percent. A value with unit
  // None still falls to the default and gives nothing.
  if (HasLengthValue(length) && value == 0) return 0;
  switch (length.unit) {
    case Number:
    case LogicalPixel: return LogicalPixelsToEmu(value);
    case Centimetre: return value * kEmuPerCentimetre;
    case Millimetre: return value * kEmuPerMillimetre;
    case Inch: return value * kEmuPerInch;
    case Point: return value * kEmuPerPoint;
    case Pica:
    case PicaAlternate: return value * kPointsPerPica * kEmuPerPoint;
    case Twip: return value * kEmuPerTwip;
    case Emu: return value;
    default: return std::nullopt;
  }
}

std::optional<int32_t> LengthToFixed(lum::MUnit length) {
  switch (length.unit) {
    case Number: return ToFixed1616(length.value);
    case Percent: return PercentToFixed1616(length.value);
    // The value is in 16.16 already, so it is not scaled again.
    case Fixed1616: return Saturate<int32_t>(length.value);
    default: return std::nullopt;
  }
}

double ScreenPixelsToTwips(double pixels) {
  // Zero stays exactly 0 and doesn't pick up the half.
  return pixels == 0 ? 0 : LogicalPixelsToTwips(pixels) + kHalf;
}

double LogicalPixelsToTwips(double pixels) { return PixelsToPoints(pixels) * kTwipsPerPoint; }
double LogicalPixelsToEmu(double pixels) { return PixelsToPoints(pixels) * kEmuPerPoint; }

// Adding the half before the floor sends 2.5 to 3 and -2.5 to -2.
int32_t RoundToInt(double value) { return Saturate<int32_t>(std::floor(value + kHalf)); }
int32_t ToFixed1616(double value) { return RoundToInt(value * kFixedOne); }
// 50 percent becomes 0.5 and then 32768.
int32_t PercentToFixed1616(double percent) { return ToFixed1616(percent / 100); }

}  // namespace inlet
