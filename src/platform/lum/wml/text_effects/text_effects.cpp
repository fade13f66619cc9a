#include "platform/lum/wml/text_effects/text_effects.h"

#include "platform/lum/dml/attributes.h"
#include "platform/lum/dml/presets.h"
#include "platform/lum/wml/text_effects/paint.h"
#include "platform/os/ensure.h"

namespace inlet::wml {
namespace {

using enum xml::Token;
using dml::ReadCode;
using dml::ReadFraction;
using dml::ReadLength;
using dml::ReadName;

dml::Projection ReadProjection(const xml::Element& element) {
  return {.blurRadius = ReadLength(element, w14_blurRad),
          .distance = ReadLength(element, w14_dist),
          .direction = element.Int(w14_dir),
          .scaleX = ReadFraction(element, w14_sx),
          .scaleY = ReadFraction(element, w14_sy),
          .skewX = element.Int(w14_kx),
          .skewY = element.Int(w14_ky),
          .alignment = ReadCode(element, w14_algn, dml::MapRectAlignment,
                                drawing::RectangleAlignment::None)};
}

dml::Reflection ReadReflection(const xml::Element& element) {
  return {.projection = ReadProjection(element),
          .startAlpha = ReadFraction(element, w14_stA),
          .endAlpha = ReadFraction(element, w14_endA),
          .startPosition = ReadFraction(element, w14_stPos),
          .endPosition = ReadFraction(element, w14_endPos),
          .fadeDirection = element.Int(w14_fadeDir)};
}

dml::Bevel ReadBevel(const xml::Element& element) {
  return {ReadLength(element, w14_w), ReadLength(element, w14_h),
          ReadCode(element, w14_prst, dml::MapBevelPreset, drawing::BevelType::Angle)};
}

dml::Shape3D ReadProps3d(const xml::Element& element) {
  dml::Shape3D shape{.extrusionHeight = ReadLength(element, w14_extrusionH),
                     .contourWidth = ReadLength(element, w14_contourW),
                     .material = ReadCode(element, w14_prstMaterial, dml::MapPresetMaterial,
                                          drawing::PresetMaterialType::Clear)};
  for (const xml::Element& child : element) {
    switch (child.GetToken()) {
      case w14_bevelT: shape.topBevel = ReadBevel(child); break;
      case w14_bevelB: shape.bottomBevel = ReadBevel(child); break;
      case w14_extrusionClr: shape.extrusionColor = ReadW14Color(child); break;
      case w14_contourClr: shape.contourColor = ReadW14Color(child); break;
      default: break;
    }
  }
  return shape;
}

W14Scene3d ReadScene3d(const xml::Element& element) {
  W14Scene3d scene;
  if (const xml::Element* camera = element.Child(w14_camera)) {
    scene.camera = dml::MapCameraPreset(ReadName(*camera, w14_prst));
  }
  const xml::Element* light = element.Child(w14_lightRig);
  if (!light) return scene;
  scene.lightRig = dml::MapLightRig(ReadName(*light, w14_rig));
  scene.lightDirection = dml::MapLightDirection(ReadName(*light, w14_dir));
  if (const xml::Element* rotation = light->Child(w14_rot)) {
    const auto angle = [&](xml::Token name) { return rotation->Int(name).value_or(0); };
    scene.lightRotation = {angle(w14_lat), angle(w14_lon), angle(w14_rev)};
  }
  return scene;
}

}  // namespace

void ReadTextEffect(const xml::Element& element, W14TextEffects& effects) {
  switch (element.GetToken()) {
    case w14_glow:
      Ensure(effects.glow) = {ReadLength(element, w14_rad), ReadW14Color(element)};
      break;
    case w14_shadow:
      Ensure(effects.shadow) = {ReadProjection(element), ReadW14Color(element)};
      break;
    case w14_reflection: Ensure(effects.reflection) = ReadReflection(element); break;
    case w14_textOutline: Ensure(effects.outline) = ReadW14Line(element); break;
    case w14_textFill:
      effects.fill = ReadW14Fill(element);
      effects.hasFillElement = true;
      break;
    case w14_props3d: Ensure(effects.props3d) = ReadProps3d(element); break;
    case w14_scene3d: Ensure(effects.scene3d) = ReadScene3d(element); break;
    default: break;
  }
}

}  // namespace inlet::wml
