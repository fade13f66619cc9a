// The effects that change a picture's pixels. Each kind has a `typeId` by which a host knows it.
#pragma once

#include <cmath>
#include <optional>
#include <vector>

#include "platform/lum/drawing/color.h"

namespace inlet::drawing {

// Hosts know the effects by these numbers, so existing values must not shift. Those without a
// number count on from 28, which makes `FirstArtistic` 34. It must stay last, because
// `ArtisticEffect` adds its kind to it: `Cement`, kind 1, becomes 35.
enum class EffectType : uint8_t {
  AlphaBiLevel = 0,
  AlphaCeiling = 1,
  AlphaFloor = 2,
  AlphaInverse = 3,
  AlphaModulateFixed = 6,
  AlphaReplace = 8,
  BiLevel = 9,
  Blur = 10,
  ColorChange = 11,
  ColorReplace = 12,
  Duotone = 13,
  Glow = 17,
  Grayscale = 18,
  Hsl = 19,
  InnerShadow = 20,
  Luminance = 21,
  OuterShadow = 22,
  PresetShadow = 23,
  Reflection = 24,
  SoftEdges = 26,
  Tint = 27,
  FillOverlay = 28,
  BackgroundRemoval,
  BrightnessContrast,
  ColorTemperature,
  Saturation,
  SharpenSoften,
  FirstArtistic  // the others follow in the order of `ArtisticKind`
};

inline bool AreEffectDoublesEqual(double a, double b) {
  constexpr double kTolerance = 1e-6;
  // The difference must be strictly below the tolerance, and a NaN equals nothing, itself
  // included. Equality does not carry over: 0 equals 0.0000007 and that equals 0.0000014, but 0
  // does not equal 0.0000014. These values are therefore unfit as keys of a hash or an ordering
  // that relies on it.
  return std::abs(a - b) < kTolerance;
}

/// A parameter of an effect: a number that compares with `AreEffectDoublesEqual`.
struct EffectDouble {
  // Implicit on purpose of use: members can be initialised from plain numbers, as in `EffectDouble
  // scaleX = 1.0`, and start at 0 otherwise.
  constexpr EffectDouble(double number = 0) : value(number) {}
  bool operator==(const EffectDouble& other) const {
    return AreEffectDoublesEqual(value, other.value);
  }

  double value;
};

struct AlphaBiLevelEffect {
  EffectDouble threshold;

  // Static, yet callable on an object, so one generic visitor can ask any effect for its id, even
  // `ArtisticEffect`, whose id depends on its value.
  static EffectType typeId() { return EffectType::AlphaBiLevel; }
  // The default comparison goes member by member, and so uses the tolerance of `EffectDouble`.
  bool operator==(const AlphaBiLevelEffect&) const = default;
};

// Has no parameters, so any two are equal; its presence in a list is all it says.
struct AlphaCeilingEffect {
  static EffectType typeId() { return EffectType::AlphaCeiling; }
  bool operator==(const AlphaCeilingEffect&) const = default;
};

struct AlphaFloorEffect {
  static EffectType typeId() { return EffectType::AlphaFloor; }
  bool operator==(const AlphaFloorEffect&) const = default;
};

// Two of these are equal only with the same colours in the same order.
struct AlphaInverseEffect {
  std::vector<Color> colors;

  static EffectType typeId() { return EffectType::AlphaInverse; }
  bool operator==(const AlphaInverseEffect&) const = default;
};

struct AlphaModulateFixedEffect {
  EffectDouble amount;

  static EffectType typeId() { return EffectType::AlphaModulateFixed; }
  bool operator==(const AlphaModulateFixedEffect&) const = default;
};

struct AlphaReplaceEffect {
  EffectDouble alpha;

  static EffectType typeId() { return EffectType::AlphaReplace; }
  bool operator==(const AlphaReplaceEffect&) const = default;
};

struct BiLevelEffect {
  EffectDouble threshold;

  static EffectType typeId() { return EffectType::BiLevel; }
  bool operator==(const BiLevelEffect&) const = default;
};

struct BlurEffect {
  EffectDouble radius;
  bool grow = true;

  static EffectType typeId() { return EffectType::Blur; }
  bool operator==(const BlurEffect&) const = default;
};

struct ColorChangeEffect {
  Color from;
  Color to;
  bool useAlpha = true;

  static EffectType typeId() { return EffectType::ColorChange; }
  bool operator==(const ColorChangeEffect&) const = default;
};

struct ColorReplaceEffect {
  Color color;

  static EffectType typeId() { return EffectType::ColorReplace; }
  bool operator==(const ColorReplaceEffect&) const = default;
};

// The two colours have distinct roles in comparisons: swapping them gives an unequal effect.
struct DuotoneEffect {
  Color first;
  Color second;

  static EffectType typeId() { return EffectType::Duotone; }
  bool operator==(const DuotoneEffect&) const = default;
};

struct GrayscaleEffect {
  static EffectType typeId() { return EffectType::Grayscale; }
  bool operator==(const GrayscaleEffect&) const = default;
};

// The hue is an angle and compares by that type's own rule, not as an `EffectDouble`.
struct HSLEffect {
  PositiveFixedAngle hue;
  EffectDouble luminance;
  EffectDouble saturation;

  static EffectType typeId() { return EffectType::Hsl; }
  bool operator==(const HSLEffect&) const = default;
};

// Has the same members as `BrightnessContrastEffect` but is a separate kind, with id 21 where that
// one has 30.
struct LuminanceEffect {
  EffectDouble brightness;
  EffectDouble contrast;

  static EffectType typeId() { return EffectType::Luminance; }
  bool operator==(const LuminanceEffect&) const = default;
};

struct TintEffect {
  EffectDouble amount;
  PositiveFixedAngle hue;

  static EffectType typeId() { return EffectType::Tint; }
  bool operator==(const TintEffect&) const = default;
};

}  // namespace inlet::drawing
