// The bags of a document's table cells.
#pragma once

#include <array>
#include <optional>

#include "content/kept_conversions.h"
#include "content/tables/table_bags.h"

namespace inlet {

/// A cell's bag depends on nothing but its properties, the widths of its grid columns, its place in
/// the table and the table style's regions that it belongs to. A document repeats a few cells many
/// thousand times, and the core library gives the same model for the same markup, so cells alike
/// in all of those share one bag, and all but the first cost a look-up. A cell whose model can not
/// come again is converted unkept.
class CellBags {
 public:
  /// The bag of the open row's next cell. Moves the row on to the grid column after that cell.
  /// `style` is the cell's context, null where it has no style.
  lum::NPropertyBagRef Build(NDxDocument& document, NTxTableRecord& open,
                             const wml::WmlTableCell& cell, const NTxTableStyleContext* style);

 private:
  struct Key {
    const wml::TblCellPr* properties;
    CellGridWidths widths;
    CellPlace place;
    const NTxTableStyleEntry* style;
    const NTxTableStyleEntry* formerStyle;
    CnfFlags regions;

    bool operator==(const Key&) const = default;
  };

  struct KeyHash {
    size_t operator()(const Key& key) const noexcept;
  };

  /// The cell last found in each of a row's first grid columns, apart for first, last and other
  /// rows. The rows of a table mostly repeat the one before, or the same row of the table before,
  /// so that a cell mostly finds its bag here, without a search.
  struct Recent {
    Key key;
    KeptConversion<lum::NPropertyBagRef> kept;
  };
  static constexpr size_t kRecentColumns = 16;
  static constexpr size_t kRowPlaces = 4;

  KeptConversions<Key, lum::NPropertyBagRef, KeyHash> m_bags;
  std::array<std::optional<Recent>, kRecentColumns * kRowPlaces> m_recent;
};

}  // namespace inlet
