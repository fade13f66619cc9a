// The effects that run properties have had since Word 2010 (w14:glow and its siblings).
#pragma once

#include <memory>
#include <optional>

#include "platform/lum/dml/effects.h"
#include "platform/lum/dml/line.h"
#include "platform/lum/dml/three_d.h"

namespace inlet::wml {

/// Unlike the scene of a shape, that of a text has no default camera or light.
struct W14Scene3d {
  std::optional<drawing::PresetCameraType> camera;
  std::optional<drawing::LightRigType> lightRig;
  std::optional<drawing::LightRigDirection> lightDirection;
  std::optional<dml::SphereRotation> lightRotation;
};

struct W14TextEffects {
  std::unique_ptr<dml::Glow> glow;
  std::unique_ptr<dml::Shadow> shadow;
  std::unique_ptr<dml::Reflection> reflection;
  std::unique_ptr<dml::Line> outline;
  std::unique_ptr<dml::Fill> fill;
  std::unique_ptr<dml::Shape3D> props3d;
  std::unique_ptr<W14Scene3d> scene3d;

  /// Also when w14:textFill is empty, which leaves `fill` null.
  bool hasFillElement = false;
};

/// Adds the effect that a child of w:rPr states.
void ReadTextEffect(const xml::Element& element, W14TextEffects& effects);

}  // namespace inlet::wml
