/*
 * Builds the model's effects from a parsed effect list, one small converter for each kind. Shadows
 * and reflections share ConvertProjection, which reads their common placement values, and each
 * converter then keeps the part that its effect can hold. ConvertDmlEffectList calls a converter
 * only for an effect that is present, and passes the picture source on to the fill overlay.
 */
#include "drawing/convert/effects.h"

#include "drawing/convert/assign.h"
#include "drawing/convert/color.h"
#include "drawing/convert/picture_effects.h"

namespace inlet {
namespace {

using namespace drawing;

// Values that the source leaves out keep the defaults of Projection. Lengths change type but not
// unit, so a blur radius of 50800 stays 50800.0.
Projection ConvertProjection(const dml::Projection& source) {
  Projection projection;
  AssignAs<double>(projection.blurRadius, source.blurRadius);
  AssignAs<double>(projection.distance, source.distance);
  AssignAs<PositiveFixedAngle>(projection.direction, source.direction);
  Assign(projection.scaleX, source.scaleX);
  Assign(projection.scaleY, source.scaleY);
  Assign(projection.skewX.value, source.skewX);
  Assign(projection.skewY.value, source.skewY);
  Assign(projection.alignment, source.alignment);
  Assign(projection.rotateWithShape, source.rotateWithShape);
  return projection;
}

// A glow without a radius gets 0 rather than staying unset.
GlowEffect ConvertDmlGlowEffect(const dml::Glow& source) {
  return {ConvertDmlColor(source.color), static_cast<double>(source.radius.value_or(0))};
}

// Scale, skew, alignment and rotation with the shape are read with the rest but dropped, since the
// result takes just blur, distance and direction.
InnerShadowEffect ConvertDmlInnerShadow(const dml::Shadow& source) {
  const Projection projection = ConvertProjection(source.projection);
  return {ConvertDmlColor(source.color), projection.blurRadius, projection.distance,
          projection.direction};
}

OuterShadowEffect ConvertDmlOuterShadow(const dml::Shadow& source) {
  return {ConvertDmlColor(source.color), ConvertProjection(source.projection)};
}

PresetShadowEffect ConvertDmlPresetShadow(const dml::PresetShadow& source) {
  const Projection projection = ConvertProjection(source.shadow.projection);
  PresetShadowEffect shadow{
      .preset = source.preset, .distance = projection.distance, .direction = projection.direction};
  // Converts into the existing colour, so a source without a base colour keeps the default that
  // PresetShadowEffect starts with.
  ConvertDmlColor(source.shadow.color, shadow.color);
  return shadow;
}

// Opacities, positions and fade direction that are not stated keep the defaults of
// ReflectionEffect.
ReflectionEffect ConvertDmlReflection(const dml::Reflection& source) {
  ReflectionEffect reflection{ConvertProjection(source.projection)};
  Assign(reflection.startOpacity, source.startAlpha);
  Assign(reflection.endOpacity, source.endAlpha);
  Assign(reflection.startPosition, source.startPosition);
  Assign(reflection.endPosition, source.endPosition);
  AssignAs<PositiveFixedAngle>(reflection.fadeDirection, source.fadeDirection);
  return reflection;
}

}  // namespace

// An effect that is present replaces the target's effect of that kind as a whole; the two are not
// merged value by value.
void ConvertDmlEffectList(const dml::EffectList& source, EffectList& target,
                          INDmlPictureSource* helper) {
  if (source.blur) target.blur = ConvertDmlBlurEffect(*source.blur);
  if (source.fillOverlay) target.fillOverlay = ConvertDmlFillOverlay(*source.fillOverlay, helper);
  if (source.glow) target.glow = ConvertDmlGlowEffect(*source.glow);
  if (source.innerShadow) target.innerShadow = ConvertDmlInnerShadow(*source.innerShadow);
  if (source.outerShadow) target.outerShadow = ConvertDmlOuterShadow(*source.outerShadow);
  if (source.presetShadow) target.presetShadow = ConvertDmlPresetShadow(*source.presetShadow);
  if (source.reflection) target.reflection = ConvertDmlReflection(*source.reflection);
  if (source.softEdgeRadius) {
    target.softEdges = SoftEdgesEffect{static_cast<double>(*source.softEdgeRadius)};
  }
}

// Takes the reflection by reference, so unlike the list above it always sets one. The target's
// other effects are untouched.
void ConvertWholeReflection(const dml::Reflection& source, EffectList& target) {
  target.reflection = ConvertDmlReflection(source);
}

}  // namespace inlet
