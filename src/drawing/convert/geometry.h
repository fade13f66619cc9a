// Parsed geometry as geometry of the drawing model.
#pragma once

#include "platform/lum/dml/geometry.h"

namespace inlet {

drawing::Geometry2D ConvertPresetGeometry(const dml::PresetGeometry2D& source);
drawing::Geometry2D ConvertTextWarp(const dml::PresetGeometry2D& source);
drawing::Geometry2D ConvertCustomGeometry(const dml::CustomGeometry2D& source);

}  // namespace inlet
