// Makes the host's border records.
#pragma once

#include "platform/host/properties/records.h"
#include "platform/lum/wml/properties/border.h"
#include "values/property_bag.h"

namespace inlet {

int32_t MapBorderStyle(wml::BorderStyle style);

/// Eighths of a point to twips, truncated.
int32_t ConvertBorderWidth(int32_t size);

/// No line, in the automatic colour: what the attributes of a border are laid over.
BorderRecord InitialBorder();
TableBorderRecord InitialTableBorder();

/// Stores the border of a paragraph or a page, if there is one.
void ConvertBorder(const std::optional<wml::Border>& border, lum::NPropertyBagRef& bag,
                   const Property<BorderRecord>& property);

/// Changes only the fields whose attributes are given.
void ConvertTableBorder(const wml::Border& border, TableBorderRecord& record);

}  // namespace inlet
