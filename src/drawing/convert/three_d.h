// A parsed scene and a shape's parsed depth as values of the drawing model.
#pragma once

#include "platform/lum/dml/three_d.h"

namespace inlet {

drawing::Rotation ConvertSphereRotation(const dml::SphereRotation& source);

/// The target keeps what the source does not state.
void ConvertScene3D(const dml::Scene3D& source, drawing::Scene3D& target);
void ConvertShape3D(const dml::Shape3D& source, drawing::Shape3D& target);

}  // namespace inlet
