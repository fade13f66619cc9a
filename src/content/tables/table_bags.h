// Builds the bags of a row and a cell: their own properties first, then the table style's.
#pragma once

#include <memory>
#include <unordered_map>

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

/// The bags of one table's cells. A cell's bag depends on nothing but its properties, its grid
/// columns, its place in the table and the table style's regions that it belongs to, so cells
/// alike in all of those share one bag, and all but the first cost a look-up.
class CellBags {
 public:
  /// The bag of the open row's next cell. Moves the row on to the grid column after that cell.
  lum::NPropertyBagRef Build(NDxDocument& document, NTxTableRecord& open,
                             const wml::WmlTableCell& cell);

 private:
  struct Key {
    std::shared_ptr<const wml::TblCellPr> properties;
    size_t column;
    size_t formerColumn;
    CellPlace place;
    const NTxTableStyleEntry* style;
    const NTxTableStyleEntry* formerStyle;
    CnfFlags regions;

    bool operator==(const Key&) const = default;
  };

  struct KeyHash {
    size_t operator()(const Key& key) const noexcept;
  };

  std::unordered_map<Key, lum::NPropertyBagRef, KeyHash> m_bags;
};

}  // namespace inlet
