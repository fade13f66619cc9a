// The properties of a table cell. The mark that ends its row carries them. Lengths are in twips.
#pragma once

#include "platform/host/properties/table.h"

namespace inlet {

// The values are single bits, yet a point lies on exactly one side, so neither 0 nor a sum such as
// 3 names a side.
enum class CellSide : int32_t { First = 1, Second = 2, Third = 4, Fourth = 8 };

struct DiagonalPoint {
  // An offset of 50 is the middle of the side; 0 and 100 are its two ends.
  int32_t offset = 0;  // hundredths of the side
  CellSide side = CellSide::First;
};

/// A line between two points on a cell's outline.
struct DiagonalRecord {
  DiagonalPoint start;
  DiagonalPoint end;
  TableBorderRecord line;
};
// Each point is two 4-byte values, so the two points take 16 bytes and the line the other 16. A
// change to either type that alters the total stops the build.
static_assert(sizeof(DiagonalRecord) == 32);

namespace cell {

enum class VerticalMerge { None = 0, Restart = 1, Continue = 2 };
// Counts from 1, so a zeroed value names no alignment; `kVerticalAlignment` therefore states its
// default, `Top`.
enum class VerticalAlignment { Top = 1, Center = 2, Both = 3, Bottom = 4 };
// A V form is its plain form plus 8: `LrTb` 0 gives 8, `TbRl` 5 gives 13. The values have gaps, so
// they do not suit a dense lookup table.
enum class TextDirection { LrTb = 0, BtLr = 3, TbRl = 5, LrTbV = 8, TbLrV = 9, TbRlV = 13 };

// Negative, so that a real margin of 0 twips can be told from one that was not given.
inline constexpr int32_t kMarginNotGiven = -1;

inline constexpr Property<VerticalMerge> kVerticalMerge{0xE0000004, "verticalMerge"};
inline constexpr Property<VerticalAlignment> kVerticalAlignment{0xE0000005, "verticalAlignment",
                                                                VerticalAlignment::Top};
inline constexpr Property<TextDirection> kTextDirection{0xE0000006, "textDirection"};
inline constexpr Property<WidthValue> kWidth{0xE0000008, "width"};
/// The width of the grid columns that the cell spans.
inline constexpr Property<int32_t> kGridWidth{0xE0000019, "gridWidth"};

inline constexpr Property<int32_t> kLeftMargin{0xE0000009, "leftMargin", kMarginNotGiven};
inline constexpr Property<int32_t> kRightMargin{0xE000000A, "rightMargin", kMarginNotGiven};
inline constexpr Property<int32_t> kTopMargin{0xE000000B, "topMargin", kMarginNotGiven};
inline constexpr Property<int32_t> kBottomMargin{0xE000000C, "bottomMargin", kMarginNotGiven};

// The ids of the border, shading and diagonal records have clear top bits, unlike the 0xE0000000
// ids of the other properties declared here.
inline constexpr Property<TableBorderRecord> kLeftBorder{0x0000000D, "leftBorder"};
inline constexpr Property<TableBorderRecord> kTopBorder{0x0000000E, "topBorder"};
inline constexpr Property<TableBorderRecord> kBottomBorder{0x0000000F, "bottomBorder"};
inline constexpr Property<TableBorderRecord> kRightBorder{0x00000010, "rightBorder"};
inline constexpr Property<TableBorderRecord> kFallingDiagonal{0x00000011, "fallingDiagonal"};
inline constexpr Property<TableBorderRecord> kRisingDiagonal{0x00000012, "risingDiagonal"};
inline constexpr Property<TableBorderRecord> kInsideHorizontal{0x00000017, "insideHorizontal"};
inline constexpr Property<TableBorderRecord> kInsideVertical{0x00000018, "insideVertical"};
inline constexpr Property<ShadingRecord> kShading{0x00000013, "shading"};

// The type `DiagonalRecord[]` names no length, so the number of records in `kDiagonals` is kept
// here, and the two have to change together.
inline constexpr Property<int32_t> kDiagonalCount{0xE0000014, "diagonalCount"};
// These records carry their own end points, whereas `kFallingDiagonal` and `kRisingDiagonal` hold
// a border record alone.
inline constexpr Property<DiagonalRecord[]> kDiagonals{0x00000015, "diagonals"};

using Properties =
    PropertySet<lum::kParentBag, kVerticalMerge, kVerticalAlignment, kTextDirection, kWidth,
                kGridWidth, kLeftMargin, kRightMargin, kTopMargin, kBottomMargin, kLeftBorder,
                kTopBorder, kBottomBorder, kRightBorder, kFallingDiagonal, kRisingDiagonal,
                kInsideHorizontal, kInsideVertical, kShading, kDiagonalCount, kDiagonals>;

}  // namespace cell

const NPropertyBagTemplate& GetDefaultCellTemplate();

}  // namespace inlet
