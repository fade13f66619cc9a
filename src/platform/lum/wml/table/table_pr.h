// The properties of a table (w:tblPr, w:tblPrEx), a row (w:trPr) and a cell (w:tcPr).
// Lengths are in twips.
#pragma once

#include <memory>

#include "platform/lum/wml/custom_xml/alternate_choice.h"
#include "platform/lum/wml/properties/border.h"
#include "platform/lum/wml/properties/change_attr.h"
#include "platform/lum/wml/properties/justification.h"
#include "platform/lum/wml/properties/layout.h"
#include "platform/lum/wml/properties/shading.h"

namespace inlet::wml {

enum class WidthType : uint8_t { Dxa, Nil, Percent, Auto };

struct TableWidth {
  int32_t amount = 0;  // twips, or fiftieths of a percent
  WidthType type = WidthType::Dxa;
};

struct TableBorders {
  std::optional<Border> top;
  std::optional<Border> left;
  std::optional<Border> bottom;
  std::optional<Border> right;
  std::optional<Border> insideHorizontal;
  std::optional<Border> insideVertical;
};

struct CellBorders : TableBorders {
  std::optional<Border> falling;  // from top left to bottom right
  std::optional<Border> rising;
};

struct CellMargins {
  std::optional<TableWidth> top;
  std::optional<TableWidth> left;
  std::optional<TableWidth> bottom;
  std::optional<TableWidth> right;
};

/// w:cnfStyle: bit n says that a row or a cell belongs to `TableRegion` n of the table's style.
using CnfStyle = uint16_t;

/// A tracked change, with the properties as they were before it.
template <class Properties>
struct PropertyChange {
  WmlChangeAttr attributes;
  Properties former;
};

/// The properties before their tracked change, or as they are if they have none.
template <class Properties>
const Properties& FormerOf(const Properties& properties) {
  return properties.change ? properties.change->former : properties;
}

/// w:tblpPr: the place of a floating table.
struct TablePosition {
  std::optional<int32_t> leftFromText;
  std::optional<int32_t> rightFromText;
  std::optional<int32_t> topFromText;
  std::optional<int32_t> bottomFromText;
  std::optional<int32_t> x;
  std::optional<int32_t> y;
  std::optional<Anchor> horizontalAnchor;
  std::optional<Anchor> verticalAnchor;
  std::optional<XAlign> xAlign;
  std::optional<YAlign> yAlign;
};

/// Also the exceptions that one row makes to its table's properties.
struct TablePr {
  WStr styleId;  // empty when absent
  std::unique_ptr<TablePosition> position;
  std::unique_ptr<TableBorders> borders;
  std::unique_ptr<Shading> shading;
  std::unique_ptr<PropertyChange<TablePr>> change;
  CellMargins cellMargins;
  std::optional<TableWidth> width;
  std::optional<TableWidth> indent;
  std::optional<TableWidth> cellSpacing;
  std::optional<Justification> justification;
  std::optional<bool> rightToLeft;
  std::optional<bool> isAutoLayout;
  std::optional<bool> mayOverlap;
};

struct RowHeight {
  int32_t height = 0;
  HeightRule rule = HeightRule::AtLeast;
};

struct TblRowPr {
  std::unique_ptr<TablePr> exception;
  std::unique_ptr<MarkRevisions> revisions;
  std::unique_ptr<PropertyChange<TblRowPr>> change;
  std::optional<RowHeight> height;
  std::optional<int32_t> gridBefore;
  std::optional<TableWidth> widthBefore;
  std::optional<TableWidth> widthAfter;
  std::optional<TableWidth> cellSpacing;
  std::optional<Justification> justification;
  std::optional<bool> isHeader;
  std::optional<bool> cannotSplit;
  CnfStyle cnfStyle = 0;
};

enum class VerticalMerge : uint8_t { Continue, Restart };
enum class CellAlignment : uint8_t { Top, Center, Both, Bottom };

struct TblCellPr {
  std::unique_ptr<CellBorders> borders;
  std::unique_ptr<Shading> shading;
  std::unique_ptr<CellMargins> margins;
  std::unique_ptr<WmlAlternateChoice> extension;
  std::unique_ptr<PropertyChange<TblCellPr>> change;
  std::optional<TableWidth> width;
  int32_t gridSpan = 1;  // at least 1
  CnfStyle cnfStyle = 0;
  std::optional<VerticalMerge> verticalMerge;
  std::optional<CellAlignment> verticalAlignment;
  std::optional<TextDirection> textDirection;
};

// Each lays what the element holds over the model.
void ReadTablePr(const xml::Element& element, TablePr& table);
std::unique_ptr<TablePr> ReadTablePr(const xml::Element& element);
void ReadTblRowPr(const xml::Element& element, TblRowPr& row);
std::unique_ptr<TblRowPr> ReadTblRowPr(const xml::Element& element);
void ReadTblCellPr(const xml::Element& element, TblCellPr& cell);
std::unique_ptr<TblCellPr> ReadTblCellPr(const xml::Element& element);

}  // namespace inlet::wml
