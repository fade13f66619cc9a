#include "platform/lum/wml/table/table_pr.h"

#include <algorithm>

#include "platform/lum/xml/element.h"
#include "platform/os/ensure.h"

namespace inlet::wml {
namespace {

using enum xml::Token;

constexpr NameMap<WidthType> kWidthTypes{{"dxa", WidthType::Dxa},
                                         {"nil", WidthType::Nil},
                                         {"pct", WidthType::Percent},
                                         {"auto", WidthType::Auto}};
constexpr NameMap<bool> kAutoLayouts{{"autofit", true}, {"fixed", false}};
constexpr NameMap<bool> kOverlaps{{"overlap", true}, {"never", false}};
constexpr NameMap<CellAlignment> kCellAlignments{{"top", CellAlignment::Top},
                                                 {"center", CellAlignment::Center},
                                                 {"both", CellAlignment::Both},
                                                 {"bottom", CellAlignment::Bottom}};

/// In the order of the digits of w:val, which is that of the regions after the whole table.
constexpr xml::Token kCnfAttributes[] = {w_firstRow,           w_lastRow,
                                         w_firstColumn,        w_lastColumn,
                                         w_oddVBand,           w_evenVBand,
                                         w_oddHBand,           w_evenHBand,
                                         w_firstRowLastColumn, w_firstRowFirstColumn,
                                         w_lastRowLastColumn,  w_lastRowFirstColumn};

TableWidth ReadWidth(const xml::Element& element) {
  constexpr int32_t kWholeWidth = 5000;
  const WidthType type = element.Enum(w_type, kWidthTypes).value_or(WidthType::Dxa);
  const auto amount =
      type == WidthType::Percent ? element.Percentage(w_w, kWholeWidth) : element.Twips(w_w);
  return {amount.value_or(0), type};
}

CnfStyle ReadCnfStyle(const xml::Element& element) {
  const std::string_view digits = element.Value(w_val).value_or("");
  CnfStyle regions = 0;
  for (size_t i = 0; i < std::size(kCnfAttributes); ++i) {
    const bool isDigitSet = i < digits.size() && digits[i] == '1';
    if (isDigitSet || element.Bool(kCnfAttributes[i]).value_or(false)) regions |= 2U << i;
  }
  return regions;
}

void ReadBorderSide(const xml::Element& side, TableBorders& borders) {
  switch (side.GetToken()) {
    case w_top: borders.top = ReadBorder(side); break;
    case w_start:
    case w_left: borders.left = ReadBorder(side); break;
    case w_bottom: borders.bottom = ReadBorder(side); break;
    case w_end:
    case w_right: borders.right = ReadBorder(side); break;
    case w_insideH: borders.insideHorizontal = ReadBorder(side); break;
    case w_insideV: borders.insideVertical = ReadBorder(side); break;
    default: break;
  }
}

void ReadCellBorders(const xml::Element& element, CellBorders& borders) {
  for (const xml::Element& side : element) {
    switch (side.GetToken()) {
      case w_tl2br: borders.falling = ReadBorder(side); break;
      case w_tr2bl: borders.rising = ReadBorder(side); break;
      default: ReadBorderSide(side, borders);
    }
  }
}

void ReadMargins(const xml::Element& element, CellMargins& margins) {
  for (const xml::Element& side : element) {
    switch (side.GetToken()) {
      case w_top: margins.top = ReadWidth(side); break;
      case w_start:
      case w_left: margins.left = ReadWidth(side); break;
      case w_bottom: margins.bottom = ReadWidth(side); break;
      case w_end:
      case w_right: margins.right = ReadWidth(side); break;
      default: break;
    }
  }
}

TablePosition ReadPosition(const xml::Element& element) {
  return {.leftFromText = element.Twips(w_leftFromText),
          .rightFromText = element.Twips(w_rightFromText),
          .topFromText = element.Twips(w_topFromText),
          .bottomFromText = element.Twips(w_bottomFromText),
          .x = element.Twips(w_tblpX),
          .y = element.Twips(w_tblpY),
          .horizontalAnchor = ReadAnchor(element, w_horzAnchor),
          .verticalAnchor = ReadAnchor(element, w_vertAnchor),
          .xAlign = ReadXAlign(element, w_tblpXSpec),
          .yAlign = ReadYAlign(element, w_tblpYSpec)};
}

RowHeight ReadRowHeight(const xml::Element& element) {
  return {element.Twips(w_val).value_or(0), ReadHeightRule(element).value_or(HeightRule::AtLeast)};
}

template <class Properties>
void ReadChange(const xml::Element& element, xml::Token formerName,
                void (*read)(const xml::Element&, Properties&), Properties& properties) {
  PropertyChange<Properties>& change = Ensure(properties.change);
  change.attributes = ReadChangeAttr(element);
  if (const xml::Element* former = element.Child(formerName)) read(*former, change.former);
}

}  // namespace

void ReadTablePr(const xml::Element& element, TablePr& table) {
  for (const xml::Element& child : element) {
    switch (child.GetToken()) {
      case w_tblStyle: table.styleId = child.String(w_val).value_or(WStr()); break;
      case w_tblpPr: Ensure(table.position) = ReadPosition(child); break;
      case w_tblOverlap: table.mayOverlap = child.Enum(w_val, kOverlaps); break;
      case w_bidiVisual: table.rightToLeft = child.OnOff(); break;
      case w_tblW: table.width = ReadWidth(child); break;
      case w_jc: table.justification = ReadJustification(child); break;
      case w_tblCellSpacing: table.cellSpacing = ReadWidth(child); break;
      case w_tblInd: table.indent = ReadWidth(child); break;
      case w_shd: Ensure(table.shading) = ReadShading(child); break;
      case w_tblLayout: table.isAutoLayout = child.Enum(w_type, kAutoLayouts); break;
      case w_tblCellMar: ReadMargins(child, table.cellMargins); break;
      case w_tblPrChange: ReadChange(child, w_tblPr, ReadTablePr, table); break;
      case w_tblPrExChange: ReadChange(child, w_tblPrEx, ReadTablePr, table); break;
      case w_tblBorders:
        Ensure(table.borders);
        for (const xml::Element& side : child) ReadBorderSide(side, *table.borders);
        break;
      default: break;
    }
  }
}

void ReadTblRowPr(const xml::Element& element, TblRowPr& row) {
  for (const xml::Element& child : element) {
    switch (child.GetToken()) {
      case w_cnfStyle: row.cnfStyle = ReadCnfStyle(child); break;
      case w_gridBefore: row.gridBefore = child.Int(w_val); break;
      case w_wBefore: row.widthBefore = ReadWidth(child); break;
      case w_wAfter: row.widthAfter = ReadWidth(child); break;
      case w_cantSplit: row.cannotSplit = child.OnOff(); break;
      case w_trHeight: row.height = ReadRowHeight(child); break;
      case w_tblHeader: row.isHeader = child.OnOff(); break;
      case w_tblCellSpacing: row.cellSpacing = ReadWidth(child); break;
      case w_jc: row.justification = ReadJustification(child); break;
      case w_ins: Ensure(row.revisions).insertion = ReadChangeAttr(child); break;
      case w_moveTo: Ensure(row.revisions).moveTo = ReadChangeAttr(child); break;
      case w_del: Ensure(row.revisions).deletion = ReadChangeAttr(child); break;
      case w_moveFrom: Ensure(row.revisions).moveFrom = ReadChangeAttr(child); break;
      case w_trPrChange: ReadChange(child, w_trPr, ReadTblRowPr, row); break;
      default: break;
    }
  }
}

void ReadTblCellPr(const xml::Element& element, TblCellPr& cell) {
  for (const xml::Element& child : element) {
    switch (child.GetToken()) {
      case w_cnfStyle: cell.cnfStyle = ReadCnfStyle(child); break;
      case w_tcW: cell.width = ReadWidth(child); break;
      case w_gridSpan: cell.gridSpan = std::max(child.Int(w_val).value_or(1), 1); break;
      case w_tcBorders: ReadCellBorders(child, Ensure(cell.borders)); break;
      case w_shd: Ensure(cell.shading) = ReadShading(child); break;
      case w_tcMar: ReadMargins(child, Ensure(cell.margins)); break;
      case w_textDirection: cell.textDirection = ReadTextDirection(child); break;
      case w_vAlign: cell.verticalAlignment = child.Enum(w_val, kCellAlignments); break;
      case w_tcPrChange: ReadChange(child, w_tcPr, ReadTblCellPr, cell); break;
      case w_vMerge:
        cell.verticalMerge =
            child.Value(w_val) == "restart" ? VerticalMerge::Restart : VerticalMerge::Continue;
        break;
      case mc_AlternateContent: cell.extension = ReadAlternateChoice(child); break;
      default: break;
    }
  }
}

std::unique_ptr<TablePr> ReadTablePr(const xml::Element& element) {
  auto table = std::make_unique<TablePr>();
  ReadTablePr(element, *table);
  return table;
}

std::unique_ptr<TblRowPr> ReadTblRowPr(const xml::Element& element) {
  auto row = std::make_unique<TblRowPr>();
  ReadTblRowPr(element, *row);
  return row;
}

std::unique_ptr<TblCellPr> ReadTblCellPr(const xml::Element& element) {
  auto cell = std::make_unique<TblCellPr>();
  ReadTblCellPr(element, *cell);
  return cell;
}

}  // namespace inlet::wml
