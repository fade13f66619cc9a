/*
 * Reads a 3D scene and a shape's depth into plain records. The two public readers each walk the
 * children of their element and hand them to small helpers, which read attributes and nested
 * elements. Unknown children are skipped, and a repeated one replaces the earlier.
 */
#include "platform/lum/dml/three_d.h"

#include "platform/lum/dml/attributes.h"
#include "platform/lum/dml/presets.h"

namespace inlet::dml {
namespace {

using enum xml::Token;

// No rotation child gives nullopt, but a child that lacks an angle has 0 for it: with only
// lat=600000 the result is {600000, 0, 0}.
std::optional<SphereRotation> ReadRotation(const xml::Element& parent) {
  const xml::Element* rotation = parent.Child(a_rot);
  if (!rotation) return std::nullopt;
  const auto angle = [&](xml::Token name) { return rotation->Int(name).value_or(0); };
  return SphereRotation{angle(at_lat), angle(at_lon), angle(at_rev)};
}

Camera ReadCamera(const xml::Element& element) {
  Camera camera{.fieldOfView = element.Int(at_fov),
                .zoom = ReadFraction(element, at_zoom),
                .rotation = ReadRotation(element)};
  // The initializer above leaves the preset at its default, which serves here as the fallback for
  // a name that maps to nothing. The light rig's type and direction work the same way.
  camera.preset = MapCameraPreset(ReadName(element, at_prst)).value_or(camera.preset);
  return camera;
}

LightRig ReadLightRig(const xml::Element& element) {
  LightRig rig{.rotation = ReadRotation(element)};
  rig.type = MapLightRig(ReadName(element, at_rig)).value_or(rig.type);
  rig.direction = MapLightDirection(ReadName(element, at_dir)).value_or(rig.direction);
  return rig;
}

// The attribute names are parameters because the anchor point uses x, y and z while the two
// directions use dx, dy and dz. A missing element gives three zeros, as does each missing
// attribute.
Backdrop::Vector ReadVector(const xml::Element* element, xml::Token x, xml::Token y, xml::Token z) {
  if (!element) return {};
  return {element->Emu(x).value_or(0), element->Emu(y).value_or(0), element->Emu(z).value_or(0)};
}

Backdrop ReadBackdrop(const xml::Element& element) {
  return {ReadVector(element.Child(a_anchor), at_x, at_y, at_z),
          ReadVector(element.Child(a_norm), at_dx, at_dy, at_dz),
          ReadVector(element.Child(a_up), at_dx, at_dy, at_dz)};
}

// Unlike a camera, a bevel has no default preset: a name that maps to nothing leaves it empty.
Bevel ReadBevel(const xml::Element& element) {
  return {ReadLength(element, at_w), ReadLength(element, at_h),
          MapBevelPreset(ReadName(element, at_prst))};
}

}  // namespace

Scene3D ReadScene3D(const xml::Element& element) {
  Scene3D scene;
  for (const xml::Element& child : element) {
    switch (child.GetToken()) {
      case a_camera: scene.camera = ReadCamera(child); break;
      case a_lightRig: scene.lightRig = ReadLightRig(child); break;
      case a_backdrop: scene.plane = ReadBackdrop(child); break;
      default: break;
    }
  }
  return scene;
}

Shape3D ReadShape3D(const xml::Element& element) {
  Shape3D shape{.z = element.Emu(at_z),
                .extrusionHeight = ReadLength(element, at_extrusionH),
                .contourWidth = ReadLength(element, at_contourW),
                .material = MapPresetMaterial(ReadName(element, at_prstMaterial))};
  for (const xml::Element& child : element) {
    switch (child.GetToken()) {
      case a_bevelT: shape.topBevel = ReadBevel(child); break;
      case a_bevelB: shape.bottomBevel = ReadBevel(child); break;
      case a_contourClr: shape.contourColor = ReadColor(child); break;
      case a_extrusionClr: shape.extrusionColor = ReadColor(child); break;
      default: break;
    }
  }
  return shape;
}

}  // namespace inlet::dml
