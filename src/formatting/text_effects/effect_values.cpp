/*
 * Turns parsed text effects into the values that the host keeps for a run. Shadow and reflection
 * share the conversion of their projection, and fields that the source leaves out stay as the new
 * value had them. The run's plain colour takes a separate path: a colour record has no list of
 * transforms, so a scheme colour is reduced to a theme index with one tint or shade.
 */
#include "formatting/text_effects/effect_values.h"

#include <optional>
#include <variant>

#include "drawing/convert/assign.h"
#include "drawing/convert/color.h"
#include "drawing/convert/three_d.h"
#include "formatting/properties/color.h"
#include "platform/host/properties/run.h"
#include "platform/lum/drawing/color_helper.h"
#include "platform/os/saturate.h"

namespace inlet {
namespace {

using drawing::TransformOperation;

// Source lengths are 64 bits wide and the target has 32, so a larger one is capped: 3000000000
// becomes 2147483647. An absent length leaves the target untouched.
void AssignLength(EffectParameter<int32_t>& target, std::optional<uint64_t> length) {
  if (length) target = Saturate<int32_t>(*length);
}

void ConvertProjection(const dml::Projection& source, TxEffectBase& target) {
  AssignLength(target.blurRadius, source.blurRadius);
  AssignLength(target.distance, source.distance);
  AssignAs<double>(target.direction, source.direction);
  Assign(target.scaleX, source.scaleX);
  Assign(target.scaleY, source.scaleY);
  AssignAs<double>(target.skewX, source.skewX);
  AssignAs<double>(target.skewY, source.skewY);
  Assign(target.alignment, source.alignment);
}

// Returns the first transform of the kind; a later one of the same kind has no effect.
std::optional<double> FindTransform(const dml::DmlColor& color, TransformOperation operation) {
  for (const drawing::ColorTransform& transform : color.transforms) {
    if (transform.operation == operation) return transform.value;
  }
  return std::nullopt;
}

// An RGB base is taken as it is, made opaque, and its transforms are ignored. A base that is
// neither RGB nor a scheme colour gives no record, so the caller has no colour to set.
std::optional<ColorRecord> ConvertToRunColor(const dml::DmlColor& source) {
  if (const auto* rgb = std::get_if<dml::DmlColor::Rgb>(&source.base)) {
    return InitColorRecord(drawing::kOpaque | rgb->value, AutoColor::Foreground);
  }
  const auto* scheme = std::get_if<dml::SchemeColorValue>(&source.base);
  if (!scheme) return std::nullopt;

  // A shade only scales the luminance; a tint also raises it.
  ColorRecord record = InitThemeColorRecord(MapThemeColorIndex(MapColorMappingValue(*scheme)));
  // LumMod sets the level and the presence of LumOff picks the field; the amount of LumOff is not
  // used. LumMod 0.75 alone gives a shade of 0.75 * kFullComponent, and with LumOff 0.25 it gives
  // a tint of that same level. Without LumMod the theme colour stays plain, even if LumOff is
  // there.
  if (const auto scale = FindTransform(source, TransformOperation::LumMod)) {
    const auto level = Saturate<uint16_t>(*scale * drawing::kFullComponent);
    if (FindTransform(source, TransformOperation::LumOff)) {
      record.theme.tint = level;
    } else {
      record.theme.shade = level;
    }
  }
  return record;
}

}  // namespace

TxGlowEffect ConvertGlowEffect(const dml::Glow& source) {
  TxGlowEffect glow;
  // A colour that is not good is left unset, while the radius is still taken over.
  if (source.color.Good()) glow.color = ConvertDmlColor(source.color);
  AssignLength(glow.radius, source.radius);
  return glow;
}

TxShadowEffect ConvertShadowEffect(const dml::Shadow& source) {
  TxShadowEffect shadow;
  if (source.color.Good()) shadow.color = ConvertDmlColor(source.color);
  ConvertProjection(source.projection, shadow);
  return shadow;
}

TxReflectionEffect ConvertReflectionEffect(const dml::Reflection& source) {
  TxReflectionEffect reflection;
  ConvertProjection(source.projection, reflection);
  Assign(reflection.startAlpha, source.startAlpha);
  Assign(reflection.startPosition, source.startPosition);
  Assign(reflection.endAlpha, source.endAlpha);
  Assign(reflection.endPosition, source.endPosition);
  AssignAs<double>(reflection.fadeDirection, source.fadeDirection);
  return reflection;
}

drawing::Shape3D ConvertProps3d(const dml::Shape3D& source) {
  drawing::Shape3D shape;
  ConvertShape3D(source, shape);
  return shape;
}

drawing::Scene3D ConvertScene3d(const wml::W14Scene3d& source) {
  drawing::Scene3D scene{.cameraType = source.camera,
                         .lightType = source.lightRig,
                         .lightDirection = source.lightDirection};
  // The rotation is optional in the source, so it is added after the fields that are copied
  // directly.
  if (source.lightRotation) scene.lightRotation = ConvertSphereRotation(*source.lightRotation);
  return scene;
}

void SetRunColorFromW14SolidFill(const dml::SolidFill& fill, lum::NPropertyBagRef& bag) {
  bag.SetIfPresent(run::kColor, ConvertToRunColor(fill.color));
}

}  // namespace inlet
