#include "drawing/convert/three_d.h"

#include "drawing/convert/assign.h"
#include "drawing/convert/color.h"

namespace inlet {
namespace {

using drawing::PositiveFixedAngle;

drawing::BackdropPlane ConvertBackdropPlane(const dml::Backdrop& source) {
  const auto convert = [](const dml::Backdrop::Vector& vector) {
    return drawing::BackdropPlane::Vector{double(vector[0]), double(vector[1]), double(vector[2])};
  };
  return {convert(source.anchor), convert(source.normal), convert(source.up)};
}

void ConvertCamera(const dml::Camera& source, drawing::Scene3D& target) {
  target.cameraType = source.preset;
  AssignAs<PositiveFixedAngle>(target.fieldOfView, source.fieldOfView);
  Assign(target.cameraZoom, source.zoom);
  if (source.rotation) target.cameraRotation = ConvertSphereRotation(*source.rotation);
}

void ConvertLightRig(const dml::LightRig& source, drawing::Scene3D& target) {
  target.lightDirection = source.direction;
  target.lightType = source.type;
  if (source.rotation) target.lightRotation = ConvertSphereRotation(*source.rotation);
}

drawing::Bevel ConvertBevel(const dml::Bevel& source) {
  drawing::Bevel bevel;
  AssignAs<double>(bevel.width, source.width);
  AssignAs<double>(bevel.height, source.height);
  Assign(bevel.type, source.preset);
  return bevel;
}

}  // namespace

drawing::Rotation ConvertSphereRotation(const dml::SphereRotation& source) {
  return {PositiveFixedAngle(source.latitude), PositiveFixedAngle(source.longitude),
          PositiveFixedAngle(source.revolution)};
}

void ConvertScene3D(const dml::Scene3D& source, drawing::Scene3D& target) {
  if (source.plane) target.backdropPlane = ConvertBackdropPlane(*source.plane);
  ConvertCamera(source.camera, target);
  ConvertLightRig(source.lightRig, target);
}

void ConvertShape3D(const dml::Shape3D& source, drawing::Shape3D& target) {
  AssignAs<double>(target.contourWidth, source.contourWidth);
  AssignAs<double>(target.extrusionHeight, source.extrusionHeight);
  Assign(target.material, source.material);
  AssignAs<double>(target.shapeDepth, source.z);
  if (source.bottomBevel) target.bottomBevel = ConvertBevel(*source.bottomBevel);
  if (source.topBevel) target.topBevel = ConvertBevel(*source.topBevel);
  if (source.contourColor) target.contourColor = ConvertDmlColor(*source.contourColor);
  if (source.extrusionColor) target.extrusionColor = ConvertDmlColor(*source.extrusionColor);
}

}  // namespace inlet
