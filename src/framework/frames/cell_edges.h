// The arithmetic of a row's cell edges. All lengths are in twips.
#pragma once

#include "values/property_bag.h"

namespace inlet {

/// Where the rows of a table start, from its first row and that row's first cell. A table is
/// indented so that the text of its first cell, not that cell's edge, lines up with the indent; a
/// nested table stays inside its outer cell.
int64_t GetTableStart(const lum::NPropertyBagRef& firstRowBag,
                      const lum::NPropertyBagRef& firstCellBag, uint32_t depth);

/// The left edge of a row's first cell, after the room that the row leaves before it.
int32_t GetStartEdge(int64_t tableStart, const lum::NPropertyBagRef& rowBag);

/// Shares what the other cells leave of `tableWidth` among the cells that have no width.
void FixZeroWidths(std::span<int32_t> edges, int32_t tableWidth);

}  // namespace inlet
