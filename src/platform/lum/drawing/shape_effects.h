// The effects around a shape: glow, shadows, reflection and soft edges.
#pragma once

#include "platform/lum/drawing/fill.h"

namespace inlet::drawing {

// The colour starts out null and the radius 0, so whoever makes a glow must fill in both.
struct GlowEffect {
  Color color;
  EffectDouble radius;

  static EffectType typeId() { return EffectType::Glow; }
  bool operator==(const GlowEffect&) const = default;
};

struct InnerShadowEffect {
  Color color;
  EffectDouble blurRadius;
  EffectDouble distance;
  PositiveFixedAngle direction;

  static EffectType typeId() { return EffectType::InnerShadow; }
  bool operator==(const InnerShadowEffect&) const = default;
};

/// Where the copy of a shape that makes its shadow or reflection lies, and how it is distorted.
struct Projection {
  EffectDouble blurRadius;
  EffectDouble distance;
  PositiveFixedAngle direction;
  // A scale is a factor, so 1 keeps the shape's size, where the usual 0 of `EffectDouble` would
  // collapse the copy.
  EffectDouble scaleX = 1.0;
  EffectDouble scaleY = 1.0;
  Angle skewX;
  Angle skewY;
  RectangleAlignment alignment = RectangleAlignment::Bottom;
  bool rotateWithShape = true;

  bool operator==(const Projection&) const = default;
};

struct OuterShadowEffect {
  Color color;
  // Shared in form with `ReflectionEffect`, so a change to the defaults of `Projection` reaches
  // both.
  Projection projection;

  static EffectType typeId() { return EffectType::OuterShadow; }
  bool operator==(const OuterShadowEffect&) const = default;
};

struct PresetShadowEffect {
  // Starts as black, unlike the null colour of the other shadows.
  Color color{PresetColor::Black};
  // Counts from 0, one below the number in the name: shdw3 is 2.
  int32_t preset = 0;  // shdw1 is 0
  EffectDouble distance;
  PositiveFixedAngle direction;

  static EffectType typeId() { return EffectType::PresetShadow; }
  bool operator==(const PresetShadowEffect&) const = default;
};

struct ReflectionEffect {
  Projection projection;
  // By default the opacity runs from 1 at position 0 to 0 at position 1, so the reflection fades
  // out over its whole length.
  EffectDouble startOpacity = 1.0;
  EffectDouble endOpacity;
  EffectDouble startPosition;
  EffectDouble endPosition = 1.0;
  PositiveFixedAngle fadeDirection{90 * kDegree};

  static EffectType typeId() { return EffectType::Reflection; }
  bool operator==(const ReflectionEffect&) const = default;
};

struct SoftEdgesEffect {
  EffectDouble radius;

  static EffectType typeId() { return EffectType::SoftEdges; }
  bool operator==(const SoftEdgesEffect&) const = default;
};

/// At most one effect of each kind.
struct EffectList {
  // Blur and fill overlay are the same types as in the `Effects` of a picture. There a vector
  // keeps order and allows repeats; here each kind has one place and no order is recorded.
  Boxed<BlurEffect> blur;
  Boxed<FillOverlayEffect> fillOverlay;
  Boxed<GlowEffect> glow;
  Boxed<InnerShadowEffect> innerShadow;
  Boxed<OuterShadowEffect> outerShadow;
  Boxed<PresetShadowEffect> presetShadow;
  Boxed<ReflectionEffect> reflection;
  Boxed<SoftEdgesEffect> softEdges;

  bool operator==(const EffectList&) const = default;
};

}  // namespace inlet::drawing
