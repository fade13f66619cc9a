/*
 * Works out where the rows of a table begin and what a cell without a width gets. GetTableStart
 * makes one offset for the whole table from the first row and its first cell, GetStartEdge adds
 * the room that a single row leaves before its cells, and FixZeroWidths corrects a row's finished
 * edges in place. Sums run in 64 bits and are saturated to 32 only when they become an edge.
 */
#include "framework/frames/cell_edges.h"

#include <utility>

#include "formatting/properties/border.h"
#include "platform/host/properties/cell.h"
#include "platform/os/enum_map.h"
#include "platform/os/saturate.h"

namespace inlet {
namespace {

using enum wml::BorderStyle;
using lum::NPropertyBagRef;

/// How much room a border takes, from the width of one of its lines.
struct Breadth {
  int factor = 1;
  int gap = 0;
  // Follows `gap` by default, so an entry with one gap uses it for thin and wide lines alike.
  int wideGap = gap;  // for a line of at least `kWideLine`
};

constexpr int kWideLine = 60;

constexpr EnumMap<wml::BorderStyle, Breadth> kBreadths{{None, {0}},
                                                       {Double, {3}},
                                                       {Triple, {5}},
                                                       {ThinThickSmallGap, {1, 30}},
                                                       {ThickThinSmallGap, {1, 30}},
                                                       {ThinThickThinSmallGap, {1, 60}},
                                                       {ThinThickMediumGap, {2}},
                                                       {ThickThinMediumGap, {2}},
                                                       {ThinThickThinMediumGap, {3}},
                                                       {ThinThickLargeGap, {1, 45}},
                                                       {ThickThinLargeGap, {1, 45}},
                                                       {ThinThickThinLargeGap, {2, 60}},
                                                       {Wave, {1, 45}},
                                                       {DoubleWave, {1, 90}},
                                                       {ThreeDEmboss, {1, 30, 60}},
                                                       {ThreeDEngrave, {1, 30, 60}}};

// The table is keyed by the document's styles and the border holds the host's, so each key is
// mapped before it is compared. A Double border of width 10 takes 10 * 3 = 30; a ThreeDEmboss one
// takes 10 + 30 = 40, but at width 60 it takes 60 + 60 = 120.
uint16_t GetBreadth(const TableBorderRecord& border) {
  for (const auto& [style, breadth] : kBreadths) {
    if (MapBorderStyle(style) != border.style) continue;
    const int gap = border.width < kWideLine ? breadth.gap : breadth.wideGap;
    return static_cast<uint16_t>(border.width * breadth.factor + gap);
  }
  // A style without an entry is as broad as its one line.
  return border.width;
}

uint16_t GetLeftBorderWidth(const NPropertyBagRef& rowBag, const NPropertyBagRef& cellBag) {
  if (const TableBorderRecord* own = cellBag.Get(cell::kLeftBorder)) return GetBreadth(*own);
  const TableBordersRecord* borders = rowBag.Get(table::kBorders);
  return borders ? GetBreadth(borders->left) : 0;
}

// The nearest bag that holds a margin decides: cell, row, then the row's parent. `Find` tells a
// margin of 0 from a missing one, so a cell's own 0 still wins.
int32_t GetLeftMargin(const NPropertyBagRef& rowBag, const NPropertyBagRef& cellBag) {
  if (const auto own = cellBag.Find(cell::kLeftMargin)) return *own;
  if (const auto shared = rowBag.Find(table::kCellMarginLeft)) return *shared;
  return rowBag.GetParentBag().Get(table::kCellMarginLeft);
}

}  // namespace

int64_t GetTableStart(const NPropertyBagRef& firstRowBag, const NPropertyBagRef& firstCellBag,
                      uint32_t depth) {
  int64_t edge = firstRowBag.Get(table::kIndent);
  // With an indent of 0 and a margin of 108 the edge lies at -108, which puts the text at 0. Cell
  // spacing moves the text further in, so the border and the spacing are then taken off as well.
  if (depth == 1) {
    edge -= GetLeftMargin(firstRowBag, firstCellBag);
    if (const CellSpacingRecord* spacing = firstRowBag.Get(table::kCellSpacing)) {
      edge -= GetLeftBorderWidth(firstRowBag, firstCellBag) + spacing->horizontal;
    }
  } else {
    edge += GetLeftBorderWidth(firstRowBag, firstCellBag) / 2;
  }
  return edge;
}

int32_t GetStartEdge(int64_t tableStart, const NPropertyBagRef& rowBag) {
  return Saturate<int32_t>(tableStart + TwipsOf(rowBag.Get(table::kWidthBefore)));
}

// Two equal neighbouring edges mark a cell without width. Edges 0, 1000, 1000, 2000 in a table of
// 3000 leave 1000 for one such cell and become 0, 1000, 2000, 3000. Empty edges return early,
// before `front` and `back` are used.
void FixZeroWidths(std::span<int32_t> edges, int32_t tableWidth) {
  constexpr int64_t kLeastWidth = 360;
  int64_t zeroCount = 0;
  for (size_t i = 1; i < edges.size(); ++i) zeroCount += edges[i] == edges[i - 1];
  if (zeroCount == 0) return;

  const int64_t left = tableWidth - (int64_t{edges.back()} - edges.front());
  const int64_t fill = tableWidth != 0 && left > 0 ? left / zeroCount : kLeastWidth;
  int64_t shift = 0;
  int32_t previous = edges.front();
  for (int32_t& edge : edges.subspan(1)) {
    // `previous` takes the edge as it came in, before the shift; compared with a shifted edge,
    // later cells of zero width would go unnoticed.
    if (edge == std::exchange(previous, edge)) shift += fill;
    edge = Saturate<int32_t>(edge + shift);
  }
}

}  // namespace inlet
