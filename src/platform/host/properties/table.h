// The properties of a table's row, which the mark that ends the row carries along with those of a
// paragraph. The host has no table objects, so each row repeats its table's. Lengths are in twips.
#pragma once

#include <algorithm>

#include "platform/host/atoms.h"
#include "platform/host/properties/paragraph.h"

namespace inlet {

/// A preferred width: the amount in the low 30 bits, and what it counts.
using WidthValue = uint32_t;
inline constexpr WidthValue kWidthAmountMask = 0x3FFFFFFF;
inline constexpr WidthValue kWidthIsAuto = 0x40000000;
inline constexpr WidthValue kWidthIsPercent = 0x80000000;  // fiftieths of a percent

/// Whatever the amount, it leaves the bits of the type alone.
constexpr WidthValue ToWidthValue(int64_t amount) {
  return static_cast<WidthValue>(std::clamp<int64_t>(amount, 0, kWidthAmountMask));
}

/// 0 for a width that counts something other than twips.
constexpr int32_t TwipsOf(WidthValue width) { return width <= kWidthAmountMask ? width : 0; }

struct TableBordersRecord {
  TableBorderRecord top;
  TableBorderRecord left;
  TableBorderRecord bottom;
  TableBorderRecord right;
  TableBorderRecord insideHorizontal;
  TableBorderRecord insideVertical;
};
static_assert(sizeof(TableBordersRecord) == 96);

/// The distance between neighbouring cells.
struct CellSpacingRecord {
  uint16_t horizontal = 0;
  uint16_t vertical = 0;
};

namespace table {

/// Set in the height of a row that does not grow with its content.
inline constexpr uint32_t kExactHeight = 0x80000000;

enum class HorizontalAnchor : uint8_t { Margin = 0, Page = 1, Text = 2 };
enum class VerticalAnchor : uint8_t { Text = 0, Margin = 1, Page = 2 };

constexpr uint32_t PackAnchors(HorizontalAnchor horizontal, VerticalAnchor vertical) {
  return static_cast<uint32_t>(horizontal) << 16 | static_cast<uint32_t>(vertical) << 24;
}

// The horizontal positions that stand for an alignment. The vertical ones are a frame's.
inline constexpr int32_t kAlignLeft = 0;
inline constexpr int32_t kAlignCenter = 0x8001;
inline constexpr int32_t kAlignRight = 0x8002;
inline constexpr int32_t kAlignInside = 0x8003;
inline constexpr int32_t kAlignOutside = 0x8004;

// The place of a floating table.
inline constexpr Property<uint32_t> kAnchors{0xE0000051, "tableAnchors", 4};
inline constexpr Property<int32_t> kX{0xE0000052, "tableX"};
inline constexpr Property<int32_t> kY{0xE0000053, "tableY"};
inline constexpr Property<int32_t> kLeftFromText{0xE0000057, "leftFromText"};
inline constexpr Property<int32_t> kRightFromText{0xE0000058, "rightFromText"};
inline constexpr Property<int32_t> kTopFromText{0xE0000059, "topFromText"};
inline constexpr Property<int32_t> kBottomFromText{0xE000005A, "bottomFromText"};
inline constexpr Property<Flag> kMayOverlap{0xE0000067, "mayOverlap"};

inline constexpr Property<INTxHostStyle*> kTableStyle{0xE000006E, "tableStyle"};
inline constexpr Property<paragraph::Alignment> kAlignment{0xE0000054, "tableAlignment",
                                                           paragraph::Alignment::Start};
inline constexpr Property<CellSpacingRecord> kCellSpacing{0x00000055, "cellSpacing"};
inline constexpr Property<ShadingRecord> kShading{0x00000056, "tableShading"};
inline constexpr Property<TableBordersRecord> kBorders{0x0000005B, "tableBorders"};
inline constexpr Property<WidthValue> kWidth{0xE000005C, "tableWidth"};
inline constexpr Property<int32_t> kIndent{0xE0000065, "tableIndent"};
inline constexpr Property<Flag> kRightToLeft{0xE0000068, "tableRightToLeft"};
inline constexpr Property<Flag> kAutoLayout{0xE0000069, "autoLayout", true};

// The margins of the cells that have none of their own.
inline constexpr Property<int32_t> kCellMarginLeft{0xE0000060, "cellMarginLeft"};
inline constexpr Property<int32_t> kCellMarginRight{0xE0000061, "cellMarginRight"};
inline constexpr Property<int32_t> kCellMarginTop{0xE0000062, "cellMarginTop"};
inline constexpr Property<int32_t> kCellMarginBottom{0xE0000063, "cellMarginBottom"};

inline constexpr Property<uint32_t> kRowHeight{0xE000005D, "rowHeight"};
inline constexpr Property<Flag> kCannotSplit{0xE000005E, "cannotSplit"};
inline constexpr Property<Flag> kHeaderRow{0xE000005F, "headerRow"};
inline constexpr Property<WidthValue> kWidthBefore{0xE000006A, "widthBefore"};
inline constexpr Property<WidthValue> kWidthAfter{0xE000006B, "widthAfter"};
/// From the first cell's left edge to the last cell's right edge.
inline constexpr Property<int32_t[]> kCellEdges{0x00000064, "edges"};
inline constexpr Property<ComPtr<NCellProps>> kCells{0xA0000066, "cells"};

using Properties = paragraph::Properties::With<
    kAnchors, kX, kY, kLeftFromText, kRightFromText, kTopFromText, kBottomFromText, kMayOverlap,
    kTableStyle, kAlignment, kCellSpacing, kShading, kBorders, kWidth, kIndent, kRightToLeft,
    kAutoLayout, kCellMarginLeft, kCellMarginRight, kCellMarginTop, kCellMarginBottom, kRowHeight,
    kCannotSplit, kHeaderRow, kWidthBefore, kWidthAfter, kCellEdges, kCells>;

}  // namespace table

const NPropertyBagTemplate& GetDefaultTableTemplate();

}  // namespace inlet
