// Converts the properties of a table and of one of its rows into the row's bag.
#pragma once

#include "platform/lum/wml/table/table.h"
#include "values/property_bag.h"

namespace inlet {

class NDxDocument;

/// The direction that an earlier row's exception hands down, now and before its tracked change.
struct InheritedDirection {
  std::optional<bool> rightToLeft;
  std::optional<bool> formerRightToLeft;

  void PassThrough(const wml::WmlTableRow& row);

  bool operator==(const InheritedDirection&) const = default;
};

/// Converts a row of the document. Its tracked insertion or deletion goes to `markBag`, the run
/// bag of the mark that ends it. E_FAIL when neither the table nor the row has properties.
HRESULT ConvertTableRowProperties(NDxDocument& document, const wml::WmlTable& table,
                                  const wml::WmlTableRow& row, InheritedDirection direction,
                                  lum::NPropertyBagRef& rowBag, lum::NPropertyBagRef& markBag);

/// Converts what a table style says about tables and rows. E_FAIL when both are null.
HRESULT ConvertTableRowProperties(NDxDocument& document, const wml::TablePr* table,
                                  const wml::TblRowPr* row, lum::NPropertyBagRef& rowBag);

}  // namespace inlet
