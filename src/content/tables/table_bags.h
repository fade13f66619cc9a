// Builds the bags of a row and a cell: their own properties first, then the table style's.
#pragma once

#include <optional>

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

NTxTableStyles FindTableStyles(NDxDocument& document, const wml::WmlTable& table);

/// A row belongs to every region that it or one of its cells names; a cell, to its own and its
/// row's. A cell of a table without a style has no context of its own, as its row's stands for it.
NTxTableStyleContext MakeRowStyleContext(NDxDocument& document, const NTxTableStyles& styles,
                                         const wml::WmlTableRow& row);
std::optional<NTxTableStyleContext> MakeCellStyleContext(NDxDocument& document,
                                                         const NTxTableStyles& styles,
                                                         const wml::WmlTableRow& row,
                                                         const wml::WmlTableCell& cell);

/// The frame of a row's first paragraph holds the whole row. Null when that paragraph has none.
lum::NPropertyBagRef BuildLeadingFrameBag(NDxDocument& document, const wml::WmlTableRow& row);

/// The bags of one table's rows. A row without properties of its own and without a changed cell
/// takes all of its bags from the table, so it shares those of the last such row that the table
/// style and the inherited direction treat alike.
class RowBags {
 public:
  /// The bag of the table's next row. Gives `markBag` the run bag of the mark that ends the row.
  /// `style` is the row's context, null where it has no style.
  lum::NPropertyBagRef Build(NDxDocument& document, NTxTableRecord& open,
                             const wml::WmlTableRow& row, const NTxTableStyleContext* style,
                             lum::NPropertyBagRef& markBag);

 private:
  struct Key {
    InheritedDirection direction;
    const NTxTableStyleEntry* style;
    const NTxTableStyleEntry* formerStyle;
    CnfFlags regions;

    bool operator==(const Key&) const = default;
  };

  std::optional<Key> m_key;
  lum::NPropertyBagRef m_rowBag;
  lum::NPropertyBagRef m_markBag;
};

}  // namespace inlet
