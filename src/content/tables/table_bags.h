// Builds the bags of a row and a cell: their own properties first, then the table style's.
#pragma once

#include "formatting/styles/table_style_application.h"
#include "formatting/styles/table_style_context.h"
#include "formatting/tables/cell_properties.h"
#include "formatting/tables/row_properties.h"

namespace inlet {

/// Where the import stands in an open table.
struct NTxTableRecord {
  const wml::WmlTable& table;
  /// Of the current row and cell.
  CellPlace place;
  /// Of the row's next cell.
  GridPlace gridPlace;
  InheritedDirection direction;
};

GridPlace GetFirstGridPlace(const wml::WmlTable& table, const wml::WmlTableRow& row);

/// A row belongs to every region that it or one of its cells names; a cell, to its own and its
/// row's.
NTxTableStyleContext MakeRowStyleContext(NDxDocument& document, const wml::WmlTable& table,
                                         const wml::WmlTableRow& row);
NTxTableStyleContext MakeCellStyleContext(NDxDocument& document, const wml::WmlTable& table,
                                          const wml::WmlTableRow& row,
                                          const wml::WmlTableCell& cell);

/// The frame of a row's first paragraph holds the whole row. Null when that paragraph has none.
lum::NPropertyBagRef BuildLeadingFrameBag(NDxDocument& document, const wml::WmlTableRow& row);

/// The bag of the table's next row. `markBag` is the run bag of the mark that ends the row.
lum::NPropertyBagRef BuildRowBag(NDxDocument& document, NTxTableRecord& open,
                                 const wml::WmlTableRow& row, lum::NPropertyBagRef& markBag);

}  // namespace inlet
