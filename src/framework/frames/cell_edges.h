// The arithmetic of a row's cell edges. All lengths are in twips.
#pragma once

#include "values/property_bag.h"

namespace inlet {

/// The left edge of a row's first cell. A table is indented so that the text of its first cell,
/// not that cell's edge, lines up with the indent; a nested table stays inside its outer cell.
int32_t GetStartEdge(const lum::NPropertyBagRef& firstRowBag,
                     const lum::NPropertyBagRef& firstCellBag, const lum::NPropertyBagRef& rowBag,
                     uint32_t depth);

/// Shares what the other cells leave of `tableWidth` among the cells that have no width.
void FixZeroWidths(std::span<int32_t> edges, int32_t tableWidth);

}  // namespace inlet
