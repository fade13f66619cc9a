// Converts shading: into one record for tables and cells, into three properties for text.
#pragma once

#include "platform/host/properties/records.h"
#include "platform/lum/wml/properties/shading.h"
#include "values/property_bag.h"

namespace inlet {

int32_t MapShadingPattern(wml::ShadingPattern pattern);

/// What the attributes of a table's or a cell's shading are laid over.
ShadingRecord InitialShading();

void ConvertShading(const wml::Shading& shading, const Property<ShadingRecord>& property,
                    lum::NPropertyBagRef& bag);

/// Sets each of the three properties whose attributes are given.
void ConvertTextShading(const wml::Shading& shading, const Property<ColorRecord>& color,
                        const Property<ColorRecord>& fill, const Property<int32_t>& pattern,
                        lum::NPropertyBagRef& bag);

}  // namespace inlet
