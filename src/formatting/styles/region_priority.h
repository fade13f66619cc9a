// The order in which the regions of a table style are consulted.
#pragma once

#include <initializer_list>

#include "formatting/styles/table_style_context.h"
#include "platform/lum/wml/styles/table_region.h"

namespace inlet {

/// A row reaches both sides of its table, so it can lie in a corner on each.
enum class Corners { One, OnePerSide };

/// Calls `visit` with each region that applies, the strongest first. Of regions that exclude each
/// other only the first counts, and the whole table always comes last.
template <class Visitor>
void ForEachRegion(CnfFlags flags, Corners corners, Visitor&& visit) {
  using enum wml::TableRegion;
  const auto visitFirstOf = [&](std::initializer_list<wml::TableRegion> alternatives) {
    for (const wml::TableRegion region : alternatives) {
      if ((flags >> static_cast<int>(region) & 1) != 0) return visit(region);
    }
  };
  if (corners == Corners::One) {
    visitFirstOf({TopLeftCell, TopRightCell, BottomLeftCell, BottomRightCell});
  } else {
    visitFirstOf({TopLeftCell, BottomLeftCell});
    visitFirstOf({TopRightCell, BottomRightCell});
  }
  visitFirstOf({FirstRow, LastRow});
  visitFirstOf({FirstColumn, LastColumn});
  visitFirstOf({OddColumnBand, EvenColumnBand});
  visitFirstOf({OddRowBand, EvenRowBand});
  visit(WholeTable);
}

}  // namespace inlet
