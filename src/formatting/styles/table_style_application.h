// Adds what the current table style gives a row, cell, paragraph or run, always below what it and
// its own styles already say. Outside a styled table nothing happens.
#pragma once

#include "values/property_bag.h"

namespace inlet {

class NDxDocument;
struct NTxTabHolder;

/// Where a cell stands in its table, which decides the borders that a region gives it.
struct CellPlace {
  bool isFirstRow = false;
  bool isLastRow = false;
  bool isFirstCell = false;
  bool isLastCell = false;

  bool operator==(const CellPlace&) const = default;
};

void ApplyTableStyleToRowBag(NDxDocument& document, lum::NPropertyBagRef& rowBag);
void ApplyTableStyleToCellBag(NDxDocument& document, CellPlace place,
                              lum::NPropertyBagRef& cellBag);
void ApplyTableStyleToParagraphBag(NDxDocument& document, lum::NPropertyBagRef& paragraphBag);
void ApplyTableStyleToRunBag(NDxDocument& document, const lum::NPropertyBagRef& paragraphBag,
                             lum::NPropertyBagRef& runBag);

/// `isFormer` asks for the tab stops of the table's style before a tracked change.
void ApplyTableStyleTabStops(NDxDocument& document, bool isFormer, NTxTabHolder& holder);

}  // namespace inlet
