/*
 * Writes the properties of a cell into its bag, once for the present state and, where there is a
 * former width, a second time into a bag that becomes the parent. The grid widths are worked out
 * first, because they are what depends on the cell's place in the table; the conversion of the
 * fields then needs just the cell's record and one width. Most fields are set only if the file
 * gives them, so that a gap in the bag can still be filled from a style.
 */
#include "formatting/tables/cell_properties.h"

#include <algorithm>
#include <vector>

#include "formatting/properties/border.h"
#include "formatting/properties/set_mapped.h"
#include "formatting/properties/shading.h"
#include "formatting/tables/widths.h"
#include "framework/markup_compatibility.h"
#include "platform/host/properties/cell.h"
#include "platform/os/saturate.h"

namespace inlet {
namespace {

using lum::NPropertyBagRef;

constexpr EnumMap<wml::CellAlignment, cell::VerticalAlignment> kAlignments{
    {wml::CellAlignment::Top, cell::VerticalAlignment::Top},
    {wml::CellAlignment::Center, cell::VerticalAlignment::Center},
    {wml::CellAlignment::Both, cell::VerticalAlignment::Both},
    {wml::CellAlignment::Bottom, cell::VerticalAlignment::Bottom}};

constexpr EnumMap<wml::TextDirection, cell::TextDirection> kTextDirections{
    {wml::TextDirection::LrTb, cell::TextDirection::LrTb},
    {wml::TextDirection::TbRl, cell::TextDirection::TbRl},
    {wml::TextDirection::BtLr, cell::TextDirection::BtLr},
    {wml::TextDirection::LrTbV, cell::TextDirection::LrTbV},
    {wml::TextDirection::TbRlV, cell::TextDirection::TbRlV},
    {wml::TextDirection::TbLrV, cell::TextDirection::TbLrV}};

constexpr EnumMap<wml::VerticalMerge, cell::VerticalMerge> kMerges{
    {wml::VerticalMerge::Restart, cell::VerticalMerge::Restart},
    {wml::VerticalMerge::Continue, cell::VerticalMerge::Continue}};

// The conversion starts from the initial record, so whatever it does not write keeps that record's
// value.
TableBorderRecord ToRecord(const wml::Border& border) {
  TableBorderRecord record = InitialTableBorder();
  ConvertTableBorder(border, record);
  return record;
}

void ConvertBorders(const wml::CellBorders& borders, NPropertyBagRef& bag) {
  const auto convert = [&](const std::optional<wml::Border>& border, const auto& property) {
    // A side that the file leaves out stays unset, which is different from a side that is given as
    // having no line.
    if (border) bag.Set(property, ToRecord(*border));
  };
  convert(borders.top, cell::kTopBorder);
  convert(borders.left, cell::kLeftBorder);
  convert(borders.bottom, cell::kBottomBorder);
  convert(borders.right, cell::kRightBorder);
  convert(borders.insideHorizontal, cell::kInsideHorizontal);
  convert(borders.insideVertical, cell::kInsideVertical);
  convert(borders.falling, cell::kFallingDiagonal);
  convert(borders.rising, cell::kRisingDiagonal);
}

void ConvertMargins(const wml::CellMargins& margins, NPropertyBagRef& bag) {
  SetTwips(bag, cell::kTopMargin, margins.top);
  SetTwips(bag, cell::kLeftMargin, margins.left);
  SetTwips(bag, cell::kBottomMargin, margins.bottom);
  SetTwips(bag, cell::kRightMargin, margins.right);
}

// Splits a position along the cell's outline into a side and an offset on it. A side is 100 steps
// of 100 units, so 12345 gives step 123, which is offset 23 on the second side. Negative places
// count as 0, and from 40000 on the side is the first again, so 40000 is the same point as 0.
DiagonalPoint ToDiagonalPoint(int32_t place) {
  constexpr CellSide kSides[] = {CellSide::First, CellSide::Second, CellSide::Third,
                                 CellSide::Fourth};
  constexpr int32_t kSteps = 100;  // along a side in the host, and of the file's in each of those
  const int32_t step = std::max(place, 0) / kSteps;
  const size_t side = step / kSteps;
  return {step % kSteps, side < std::size(kSides) ? kSides[side] : CellSide::First};
}

void ConvertDiagonals(const wml::WmlCustomDiagonals& source, NPropertyBagRef& bag) {
  std::vector<DiagonalRecord> records;
  for (const auto& [start, end, line] : source.diagonals) {
    // A line needs both ends; one that lacks either is dropped and is not counted.
    if (start && end) {
      records.push_back({ToDiagonalPoint(*start), ToDiagonalPoint(*end), ToRecord(line)});
    }
  }
  if (records.empty()) return;
  // The count and the records are set together, and neither is set when no line is left, so the
  // count matches the list.
  bag.Set(cell::kDiagonalCount, static_cast<int32_t>(records.size()));
  bag.Set(cell::kDiagonals, records);
}

// The width comes from the grid columns that the cell spans. Without a grid, or with an empty one,
// the amount of the cell's own width stands in, or 0 if it has none.
int32_t GridWidth(const wml::TblCellPr& source, const wml::TableGrid* grid, size_t column) {
  if (!grid || grid->TableGridCount() == 0) return source.width ? source.width->amount : 0;
  // The sum of the columns is clamped to the range of the result instead of wrapping round.
  return Saturate<int32_t>(grid->Width(column, source.gridSpan));
}

void ConvertFields(NDxDocument& document, const wml::TblCellPr& source, int32_t gridWidth,
                   NPropertyBagRef& bag) {
  // Unlike the fields below, this one is written even when it is 0.
  bag.Set(cell::kGridWidth, gridWidth);
  SetWidth(bag, cell::kWidth, source.width);
  SetMapped(bag, cell::kVerticalAlignment, kAlignments, source.verticalAlignment);
  if (source.borders) ConvertBorders(*source.borders, bag);
  if (source.shading) ConvertShading(*source.shading, cell::kShading, bag);
  if (source.margins) ConvertMargins(*source.margins, bag);
  SetMapped(bag, cell::kTextDirection, kTextDirections, source.textDirection);
  SetMapped(bag, cell::kVerticalMerge, kMerges, source.verticalMerge);
  // The custom diagonals sit in an extension of the record and are converted only if that
  // extension is accepted for this document.
  if (const auto* diagonals =
          FindAcceptedExtension<wml::WmlCustomDiagonals>(document, source.extension.get())) {
    ConvertDiagonals(*diagonals, bag);
  }
}

}  // namespace

CellGridWidths GetCellGridWidths(const wml::TblCellPr& source, const GridPlace& place) {
  const wml::WmlTable* table = place.table;
  CellGridWidths widths{GridWidth(source, table ? &table->grid : nullptr, place.column)};
  // A change of the table's grid alone is enough for a former width, although the cell itself has
  // no tracked change. If a cell spans two columns that went from 1000 and 1000 to 1000 and 2000,
  // its present width is 3000 and its former one 2000.
  if (source.change || (table && table->formerGrid)) {
    widths.former =
        GridWidth(FormerOf(source), table ? &table->FormerGrid() : nullptr, place.formerColumn);
  }
  return widths;
}

void ConvertCellProperties(NDxDocument& document, const wml::TblCellPr& source,
                           const CellGridWidths& widths, NPropertyBagRef& cellBag) {
  ConvertFields(document, source, widths.present, cellBag);
  // Whether there is a former width decides whether the cell gets a parent bag at all.
  if (!widths.former) return;

  // The former bag starts from the default cell template and not from the present bag, so present
  // values do not leak into the former state.
  NPropertyBagRef formerBag(GetDefaultCellTemplate());
  ConvertFields(document, FormerOf(source), *widths.former, formerBag);
  cellBag.SetParentBag(formerBag);
}

void ConvertCellProperties(NDxDocument& document, const wml::TblCellPr& source,
                           NPropertyBagRef& cellBag, const GridPlace& place) {
  ConvertCellProperties(document, source, GetCellGridWidths(source, place), cellBag);
}

}  // namespace inlet
