// A scene (a:scene3d) and a shape's depth (a:sp3d) as they are parsed.
#pragma once

#include "platform/lum/dml/color.h"
#include "platform/lum/drawing/three_d.h"

namespace inlet::dml {

// The numbers are kept as the file states them, with no check of their range.
struct SphereRotation {
  int32_t latitude, longitude, revolution;
};

struct Camera {
  drawing::PresetCameraType preset = drawing::PresetCameraType::OrthographicFront;
  std::optional<int32_t> fieldOfView;
  std::optional<double> zoom;
  std::optional<SphereRotation> rotation;
};

struct LightRig {
  drawing::LightRigType type = drawing::LightRigType::ThreePoint;
  drawing::LightRigDirection direction = drawing::LightRigDirection::Top;
  std::optional<SphereRotation> rotation;
};

struct Backdrop {
  using Vector = std::array<int64_t, 3>;

  // These arrays have no initializers, so a Backdrop must be made with braces to have defined
  // contents.
  Vector anchor, normal, up;
};

// The camera and light rig are present even when the file names neither, and then hold their
// defaults; only the plane can be absent.
struct Scene3D {
  Camera camera;
  LightRig lightRig;
  std::optional<Backdrop> plane;
};

// All three fields can be empty while the bevel itself is present, which differs from a shape
// without one.
struct Bevel {
  std::optional<uint64_t> width;
  std::optional<uint64_t> height;
  std::optional<drawing::BevelType> preset;
};

struct Shape3D {
  // Signed, unlike the lengths below, so it can be negative.
  std::optional<int64_t> z;
  std::optional<uint64_t> extrusionHeight;
  std::optional<uint64_t> contourWidth;
  std::optional<drawing::PresetMaterialType> material;
  std::optional<Bevel> topBevel;
  std::optional<Bevel> bottomBevel;
  std::optional<DmlColor> contourColor;
  std::optional<DmlColor> extrusionColor;
};

Scene3D ReadScene3D(const xml::Element& element);
Shape3D ReadShape3D(const xml::Element& element);

}  // namespace inlet::dml
