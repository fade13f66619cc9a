#include "platform/lum/wml/table/table.h"

#include "platform/lum/package/part.h"
#include "platform/lum/xml/element.h"
#include "platform/lum/xml/markup_cache.h"
#include "platform/os/ensure.h"

namespace inlet::wml {
namespace {

using enum xml::Token;

TableGrid ReadGrid(const xml::Element& element) {
  TableGrid grid;
  for (const xml::Element& child : element) {
    if (child.GetToken() == w_gridCol) grid.AddColumn(child.Twips(w_w).value_or(0));
  }
  return grid;
}

void ReadGrids(const xml::Element& element, WmlTable& table) {
  table.grid = ReadGrid(element);
  const xml::Element* change = element.Child(w_tblGridChange);
  if (const xml::Element* former = change ? change->Child(w_tblGrid) : nullptr) {
    Ensure(table.formerGrid) = ReadGrid(*former);
  }
}

/// A cell's w:tcPr comes from the part's markup cache. A second one in the same cell is laid over
/// the first, in a model of the cell's own.
void ReadCellProperties(const xml::Element& cellElement, const xml::Element& element,
                        const lum::Part& part, WmlTableCell& cell) {
  if (!cell.properties) {
    cell.properties = part.GetMarkupCache().Read(element, ReadTblCellPr);
  } else {
    auto properties = std::make_shared<TblCellPr>();
    for (const xml::Element& child : cellElement) {
      if (child.GetToken() == w_tcPr) ReadTblCellPr(child, *properties);
      if (&child == &element) break;
    }
    cell.properties = std::move(properties);
  }
  if (const xml::Element* borders = element.Child(w_tcBorders)) {
    for (const xml::Element& child : *borders) ReadContentItem(child, part, cell.contents);
  }
}

std::unique_ptr<WmlCellParagraphPr> ReadCellParagraphPr(const xml::Element& element) {
  auto item = std::make_unique<WmlCellParagraphPr>();
  item->properties = ReadParagraphPr(element);
  return item;
}

}  // namespace

std::unique_ptr<WmlTable> ReadTable(const xml::Element& element, const lum::Part& part) {
  auto table = std::make_unique<WmlTable>();
  for (const xml::Element& child : element) ReadTableChild(child, part, *table);
  return table;
}

void ReadTableChild(const xml::Element& child, const lum::Part& part, WmlTable& table) {
  switch (child.GetToken()) {
    case w_tblPr: ReadTablePr(child, Ensure(table.properties)); break;
    case w_tblGrid: ReadGrids(child, table); break;
    default: ReadContentItem(child, part, table.contents);
  }
}

std::unique_ptr<WmlTableRow> ReadTableRow(const xml::Element& element, const lum::Part& part) {
  auto row = std::make_unique<WmlTableRow>();
  row->contents.reserve(CountItemChildren(element, w_trPr));
  for (const xml::Element& child : element) {
    switch (child.GetToken()) {
      case w_tblPrEx: ReadTablePr(child, Ensure(Ensure(row->properties).exception)); break;
      case w_trPr: ReadTblRowPr(child, Ensure(row->properties)); break;
      default: ReadContentItem(child, part, row->contents);
    }
  }
  return row;
}

std::unique_ptr<WmlTableCell> ReadTableCell(const xml::Element& element, const lum::Part& part) {
  auto cell = std::make_unique<WmlTableCell>();
  cell->contents.reserve(CountItemChildren(element, w_tcPr));
  for (const xml::Element& child : element) {
    switch (child.GetToken()) {
      case w_tcPr: ReadCellProperties(element, child, part, *cell); break;
      case w_pPr: cell->contents.push_back(ReadCellParagraphPr(child)); break;
      default: ReadContentItem(child, part, cell->contents);
    }
  }
  if (!cell->properties) {
    static const auto kNoProperties = std::make_shared<const TblCellPr>();
    cell->properties = kNoProperties;
  }
  return cell;
}

}  // namespace inlet::wml
