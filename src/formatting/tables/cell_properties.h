// Converts the properties of a table cell into its bag.
#pragma once

#include "platform/lum/wml/table/table.h"
#include "values/property_bag.h"

namespace inlet {

class NDxDocument;

/// The grid column at which a cell starts, now and before the tracked changes.
struct GridPlace {
  const wml::WmlTable* table = nullptr;  // null for the cells of a table style
  size_t column = 0;
  size_t formerColumn = 0;
};

void ConvertCellProperties(NDxDocument& document, const wml::TblCellPr& source,
                           lum::NPropertyBagRef& cellBag, const GridPlace& place = {});

}  // namespace inlet
