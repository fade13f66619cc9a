/*
 * Cuts a table's tracked formatting change down to its differences, comparing only what the two
 * bags hold themselves, with no lookup through styles. Borders get separate handling because their
 * removal has to be written out.
 */
#include "formatting/properties/border.h"
#include "formatting/properties/shading.h"
#include "formatting/revisions/change_reducer.h"
#include "formatting/revisions/change_reduction.h"
#include "platform/host/properties/table.h"

namespace inlet {
namespace {

void ReduceBorders(lum::NPropertyBagRef& bag, ChangeReducer& reducer) {
  const TableBorderRecord none = InitialTableBorder();
  // One empty border for each of the record's six places.
  const TableBordersRecord noBorders{none, none, none, none, none, none};
  if (bag.Has(table::kBorders)) {
    reducer.Reduce(table::kBorders, noBorders);
  } else if (bag.GetParentBag().Get(table::kBorders)) {
    // The former had borders and the new bag names none, so six empty ones state the removal.
    bag.Set(table::kBorders, noBorders);
  }
}

}  // namespace

void NormalizeTableDirectFormatting(lum::NPropertyBagRef& bag) {
  using namespace table;
  if (!bag.Get(lum::kParentBag)) return;

  ChangeReducer reducer(bag, FindOwnValue, FindOwnValue);
  reducer.Reduce({kRightToLeft, kAlignment, kCellMarginTop, kCellMarginBottom, kCellMarginLeft,
                  kCellMarginRight, kCellSpacing, kRowHeight, kHeaderRow, kCannotSplit});
  reducer.Reduce(kShading, InitialShading());
  ReduceBorders(bag, reducer);
  // Tables keep their change under the paragraph's property.
  FinishChange(bag, paragraph::kChange);
}

}  // namespace inlet
