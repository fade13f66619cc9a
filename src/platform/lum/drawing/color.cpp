/*
 * Computes the final sRGB colour of a document's colour. Resolve turns the base into an Rgba, and
 * toRgb then runs each transform on the result of the one before. Changes to a single primary,
 * shades and tints are made in linear light and encoded again, while hue, saturation and luminance
 * changes pass through HSL. Alpha is a plain fraction that only the alpha operations change.
 */
#include "platform/lum/drawing/color.h"

#include <algorithm>
#include <cmath>

#include "platform/lum/drawing/color_helper.h"
#include "platform/lum/drawing/scheme_colors.h"
#include "platform/os/overloaded.h"

namespace inlet::drawing {
namespace {

// The transfer curve of sRGB, and the share that each primary has in its brightness.
constexpr double kLinearLimit = 0.0031308;
constexpr double kLinearSlope = 12.92;
constexpr double kCurveOffset = 0.055;
constexpr double kCurveExponent = 2.4;
constexpr Rgba kBrightness{0.2126, 0.7152, 0.0722};

constexpr double kHalfTurn = 0.5;

double Clamp(double fraction) { return std::clamp(fraction, 0.0, 1.0); }

// The limit is given in linear light, so it is scaled by the slope to compare with an encoded
// component: 0.0031308 * 12.92 is about 0.04045.
double ToLinear(double component) {
  if (component <= kLinearLimit * kLinearSlope) return component / kLinearSlope;
  return std::pow((component + kCurveOffset) / (1 + kCurveOffset), kCurveExponent);
}

// Clamping here lets callers pass light outside 0 to 1. Negative light takes the straight branch,
// which keeps it out of pow, and ends as 0.
double FromLinear(double light) {
  if (light <= kLinearLimit) return Clamp(light * kLinearSlope);
  return Clamp((1 + kCurveOffset) * std::pow(light, 1 / kCurveExponent) - kCurveOffset);
}

enum class Change { Set, Multiply, Add };

double Changed(double old, Change change, double value) {
  if (change == Change::Set) return value;
  return change == Change::Multiply ? old * value : old + value;
}

void ChangeLight(double& component, Change change, double value) {
  component = FromLinear(Changed(ToLinear(component), change, value));
}

void ChangeHsl(Rgba& color, double HslFractions::*part, Change change, double value) {
  HslFractions hsl = ColorHelper::rgbToHsl(color);
  const double changed = Changed(hsl.*part, change, value);
  // Hue is a circle, so it wraps where the other two stop at their ends: 0.75 + 0.5 gives 0.25,
  // and -0.1 gives 0.9.
  hsl.*part = part == &HslFractions::hue ? changed - std::floor(changed) : Clamp(changed);
  const Rgba result = ColorHelper::hslToRgb(hsl);
  // The trip through HSL carries no alpha, so the old one is put back.
  color = {result.red, result.green, result.blue, color.alpha};
}

template <class Function>
void ChangeAll(Rgba& color, Function function) {
  color = {function(color.red), function(color.green), function(color.blue), color.alpha};
}

void Apply(const ColorTransform& transform, Rgba& color) {
  using enum TransformOperation;
  using enum Change;
  const double value = transform.value;
  constexpr auto kHue = &HslFractions::hue;
  constexpr auto kSaturation = &HslFractions::saturation;
  constexpr auto kLuminance = &HslFractions::luminance;

  switch (transform.operation) {
    case Alpha: color.alpha = Clamp(value); return;
    case AlphaMod: color.alpha = Clamp(color.alpha * value); return;
    case AlphaOff: color.alpha = Clamp(color.alpha + value); return;
    case Red: return ChangeLight(color.red, Set, value);
    case RedMod: return ChangeLight(color.red, Multiply, value);
    case RedOff: return ChangeLight(color.red, Add, value);
    case Green: return ChangeLight(color.green, Set, value);
    case GreenMod: return ChangeLight(color.green, Multiply, value);
    case GreenOff: return ChangeLight(color.green, Add, value);
    case Blue: return ChangeLight(color.blue, Set, value);
    case BlueMod: return ChangeLight(color.blue, Multiply, value);
    case BlueOff: return ChangeLight(color.blue, Add, value);
    case Hue: return ChangeHsl(color, kHue, Set, value / kFullTurn);
    // A factor has no unit, so it is not divided by kFullTurn as the angles of Hue and HueOff are.
    case HueMod: return ChangeHsl(color, kHue, Multiply, value);
    case HueOff: return ChangeHsl(color, kHue, Add, value / kFullTurn);
    case Complement: return ChangeHsl(color, kHue, Add, kHalfTurn);
    case Sat: return ChangeHsl(color, kSaturation, Set, value);
    case SatMod: return ChangeHsl(color, kSaturation, Multiply, value);
    case SatOff: return ChangeHsl(color, kSaturation, Add, value);
    case Lum: return ChangeHsl(color, kLuminance, Set, value);
    case LumMod: return ChangeHsl(color, kLuminance, Multiply, value);
    case LumOff: return ChangeHsl(color, kLuminance, Add, value);
    case Gamma: return ChangeAll(color, FromLinear);
    case InverseGamma: return ChangeAll(color, ToLinear);
    case Inverse: return ChangeAll(color, [](double c) { return FromLinear(1 - ToLinear(c)); });
    // A value of 1 keeps the colour and 0 gives black.
    case Shade: return ChangeAll(color, [&](double c) { return FromLinear(ToLinear(c) * value); });
    case Tint:
      // This scales the distance from white: 1 keeps the colour and 0 gives white. Black with 0.4
      // gets 1 - 1 * 0.4 = 0.6 of full light, about 0.798 once encoded.
      return ChangeAll(color, [&](double c) { return FromLinear(1 - (1 - ToLinear(c)) * value); });
    case Gray: {
      // The weights add up to 1, so white stays white and greys keep their value; pure red becomes
      // 0.2126. The sum is taken first because it needs all three old components.
      const double gray = color.red * kBrightness.red + color.green * kBrightness.green +
                          color.blue * kBrightness.blue;
      return ChangeAll(color, [gray](double) { return Clamp(gray); });
    }
  }
}

// The visitor needs a case for each alternative of Color::Base, or it does not compile. A scheme
// colour comes back with the theme colour's own transforms already applied, before those of the
// colour that refers to it.
Rgba Resolve(const Color::Base& base, const SchemeColorInterpreter& interpreter) {
  using namespace ColorHelper;
  const Overloaded resolve{
      [](std::monostate) { return Rgba{}; }, [](Color::Rgb rgb) { return unpack(rgb.value); },
      [](const Color::Crgb& light) {
        constexpr double kFull = Color::Crgb::kFull;
        return Rgba{FromLinear(light.red / kFull), FromLinear(light.green / kFull),
                    FromLinear(light.blue / kFull)};
      },
      [](const Color::Hsl& hsl) {
        // The division must be in floating point, as a whole-number one would drop the part of a
        // turn. Saturation and luminance are plain doubles that may lie outside 0 to 1, hence the
        // clamps.
        return hslToRgb(
            {hsl.hue.Value() / double{kFullTurn}, Clamp(hsl.saturation), Clamp(hsl.luminance)});
      },
      [](Color::System system) { return unpack(getSystemColor(system.color)); },
      [](PresetColor preset) { return unpack(getPresetColor(preset)); },
      // A theme colour that names a scheme colour could name itself, so that name gets its default.
      [&](SchemeColor scheme) { return interpreter.interpretScheme(scheme).toRgb({}); }};
  return std::visit(resolve, base);
}

}  // namespace

Rgba Color::toRgb(const SchemeColorInterpreter& interpreter) const {
  Rgba color = Resolve(base, interpreter);
  // Order matters, since each step clamps its result. From a luminance of 0.8, LumMod 0.5 then
  // LumOff 0.5 gives 0.9; the other way round, the sum stops at 1 and the result is 0.5.
  for (const ColorTransform& transform : transforms) Apply(transform, color);
  return color;
}

}  // namespace inlet::drawing
