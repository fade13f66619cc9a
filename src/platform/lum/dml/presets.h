// The drawing model's codes for the long lists of names in the file format.
#pragma once

#include <string_view>

#include "platform/lum/drawing/fill.h"
#include "platform/lum/drawing/geometry.h"
#include "platform/lum/drawing/three_d.h"

namespace inlet::dml {

// An unknown name gives a rectangle, plain text and the lightest pattern.

drawing::PresetShapeType MapPresetGeometry(std::string_view name);
drawing::PresetShapeType MapTextWarp(std::string_view name);
drawing::PresetPattern MapPresetPattern(std::string_view name);

// An unknown name gives none.

std::optional<drawing::RectangleAlignment> MapRectAlignment(std::string_view name);
std::optional<drawing::PresetCameraType> MapCameraPreset(std::string_view name);
std::optional<drawing::LightRigType> MapLightRig(std::string_view name);
std::optional<drawing::LightRigDirection> MapLightDirection(std::string_view name);
std::optional<drawing::BevelType> MapBevelPreset(std::string_view name);
std::optional<drawing::PresetMaterialType> MapPresetMaterial(std::string_view name);

}  // namespace inlet::dml
