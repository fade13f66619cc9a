// Converts the properties of a table cell into its bag.
#pragma once

#include <optional>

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

/// The width of the grid columns that a cell spans, and the same before the tracked changes where
/// the cell has a former bag. All that its bag takes from the table.
struct CellGridWidths {
  int32_t present = 0;
  std::optional<int32_t> former;

  bool operator==(const CellGridWidths&) const = default;
};

CellGridWidths GetCellGridWidths(const wml::TblCellPr& source, const GridPlace& place);

void ConvertCellProperties(NDxDocument& document, const wml::TblCellPr& source,
                           const CellGridWidths& widths, lum::NPropertyBagRef& cellBag);
void ConvertCellProperties(NDxDocument& document, const wml::TblCellPr& source,
                           lum::NPropertyBagRef& cellBag, const GridPlace& place = {});

}  // namespace inlet
