// Parsed DrawingML colours as colours of the drawing model.
#pragma once

#include "platform/lum/dml/color.h"

namespace inlet {

/// Appends the source's transforms. A source without a base colour leaves the target's as it is.
void ConvertDmlColor(const dml::DmlColor& source, drawing::Color& target);
drawing::Color ConvertDmlColor(const dml::DmlColor& source);

drawing::SchemeColor MapColorMappingValue(dml::SchemeColorValue value);

/// The one preset that stands for all the names of a colour; black for any other value.
drawing::PresetColor MapArgbToPresetColorIndex(uint32_t argb);

}  // namespace inlet
