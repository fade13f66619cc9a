/*
 * Turns a row's markup into host bags and works out which style regions rows and cells fall in.
 * The table's styles are looked up first, each row gets a context from them, and RowBags::Build
 * then converts the row, applies the style, fills in margins and normalizes. Former properties of
 * tracked changes travel in a bag's parent bag. Plain rows can share the bags of one remembered
 * row.
 */
#include "content/tables/table_bags.h"

#include <algorithm>
#include <tuple>

#include "content/controls/control_extent.h"
#include "formatting/properties/frame_properties.h"
#include "formatting/revisions/change_reduction.h"
#include "formatting/styles/style_references.h"
#include "framework/dx_document.h"
#include "platform/host/properties/cell.h"
#include "platform/host/properties/run.h"
#include "platform/lum/wml/paragraph.h"

namespace inlet {
namespace {

using enum wml::ContentKind;
using lum::NPropertyBagRef;

// The flags are united: 0b0100 of a cell and 0b0001 of its row give 0b0101.
CnfFlags WithRowRegions(const wml::WmlTableRow& row, CnfFlags cellFlags) {
  return static_cast<CnfFlags>(cellFlags | (row.properties ? row.properties->cnfStyle : 0));
}

template <class Model>
const Model* FindFirst(const wml::WmlContents& items, wml::ContentKind kind) {
  const auto found = std::ranges::find(items, kind, &wml::WmlContentItem::kind);
  return found == items.end() ? nullptr : &(*found)->template As<Model>();
}

// The leading paragraph may stand several tables deep. If the first cell begins with a table, the
// loop goes on with that table's first row; a missing or empty cell, or any other leading item,
// ends the search with null.
const wml::ParagraphPr* FindLeadingParagraphPr(const wml::WmlTableRow* row) {
  while (row) {
    const auto* cell = FindFirst<wml::WmlTableCell>(row->contents, Cell);
    if (!cell || cell->contents.empty()) break;
    const wml::WmlContentItem& first = *cell->contents.front();
    if (first.kind == Paragraph) return first.As<wml::WmlParagraph>().properties.get();
    if (first.kind != Table) break;
    row = FindFirst<wml::WmlTableRow>(first.As<wml::WmlTable>().contents, Row);
  }
  return nullptr;
}

NPropertyBagRef ConvertStyleAndFrame(NDxDocument& document, const wml::ParagraphPr& source) {
  NPropertyBagRef bag(GetDefaultParagraphTemplate());
  SetStyleRefOrIndex(document, source.styleId, bag);
  ConvertParagraphFrame(document, source.frame.get(), true, bag);
  return bag;
}

// Only gaps are filled, so this must follow the table style, whose margins would otherwise find
// the place taken. A row with a left margin of 0 keeps it and gets 108 on the right. The parent
// bag gets the same treatment, so that the former state does not differ by defaults alone.
void AddDefaultCellMargins(NPropertyBagRef& rowBag) {
  constexpr int32_t kSideMargin = 108;
  const auto setIfAbsent = [&](const Property<int32_t>& property, int32_t value) {
    if (!rowBag.Has(property)) rowBag.Set(property, value);
  };
  setIfAbsent(table::kCellMarginTop, 0);
  setIfAbsent(table::kCellMarginBottom, 0);
  setIfAbsent(table::kCellMarginLeft, kSideMargin);
  setIfAbsent(table::kCellMarginRight, kSideMargin);
  if (NPropertyBagRef former = rowBag.GetParentBag()) {
    AddDefaultCellMargins(former);
    rowBag.SetParentBag(former);
  }
}

// Cells inside controls and tracked containers count too. Each cell must have a properties object,
// whereas a row's may be null.
bool HasChangedCell(const wml::WmlContents& items) {
  return std::ranges::any_of(items, [](const std::unique_ptr<wml::WmlContentItem>& item) {
    if (item->kind == Cell) return item->As<wml::WmlTableCell>().properties->change != nullptr;
    const wml::WmlContents* wrapped = FindWrappedItems(*item);
    return wrapped && HasChangedCell(*wrapped);
  });
}

}  // namespace

GridPlace GetFirstGridPlace(const wml::WmlTable& table, const wml::WmlTableRow& row) {
  if (!row.properties) return {&table};
  const auto column = [](const wml::TblRowPr& source) -> size_t {
    // A missing or negative count becomes 0, so the conversion to size_t cannot wrap: -1 gives
    // column 0, not a huge one.
    return std::max(source.gridBefore.value_or(0), 0);
  };
  return {&table, column(*row.properties), column(FormerOf(*row.properties))};
}

NTxTableStyles FindTableStyles(NDxDocument& document, const wml::WmlTable& table) {
  const wml::TablePr* source = table.properties.get();
  return FindTableStyles(document, source ? source->styleId : WStrView(),
                         source && source->change ? source->change->former.styleId : WStrView());
}

NTxTableStyleContext MakeRowStyleContext(NDxDocument& document, const NTxTableStyles& styles,
                                         const wml::WmlTableRow& row) {
  CnfFlags flags = 0;
  // Without a style the regions count for nothing.
  if (styles.entry) {
    for (const auto& item : row.contents) {
      if (item->kind == Cell) flags |= item->As<wml::WmlTableCell>().properties->cnfStyle;
    }
  }
  return {document, styles, WithRowRegions(row, flags)};
}

std::optional<NTxTableStyleContext> MakeCellStyleContext(NDxDocument& document,
                                                         const NTxTableStyles& styles,
                                                         const wml::WmlTableRow& row,
                                                         const wml::WmlTableCell& cell) {
  if (!styles.entry) return std::nullopt;
  return std::optional<NTxTableStyleContext>(std::in_place, document, styles,
                                             WithRowRegions(row, cell.properties->cnfStyle));
}

NPropertyBagRef BuildLeadingFrameBag(NDxDocument& document, const wml::WmlTableRow& row) {
  const wml::ParagraphPr* source = FindLeadingParagraphPr(&row);
  // Only the present properties decide: a frame that just the former ones have gives no bag.
  if (!source || !source->frame) return {};
  NPropertyBagRef bag = ConvertStyleAndFrame(document, *source);
  if (source->change && source->change->former) {
    bag.SetParentBag(ConvertStyleAndFrame(document, *source->change->former));
    NormalizeParagraphDirectFormatting(document, bag);
  }
  return bag;
}

NPropertyBagRef RowBags::Build(NDxDocument& document, NTxTableRecord& open,
                               const wml::WmlTableRow& row, const NTxTableStyleContext* style,
                               NPropertyBagRef& markBag) {
  // A row with a changed cell must have a parent bag, which the shared bag may lack, so such a row
  // gets no key and is built anew.
  const bool hasChangedCell = HasChangedCell(row.contents);
  std::optional<Key> key;
  if (!row.properties && !hasChangedCell) {
    // The direction is taken before PassThrough below can alter it, as the bag is built with this
    // one. Only one key is remembered: plain rows with keys A, A, B, A are built at the first,
    // third and fourth.
    key = {open.direction, style ? style->Entry() : nullptr, style ? style->FormerEntry() : nullptr,
           style ? style->Flags() : CnfFlags{0}};
    if (key == m_key) {
      markBag = m_markBag;
      return m_rowBag;
    }
  }

  NPropertyBagRef bag(GetDefaultTableTemplate());
  markBag = NPropertyBagRef(GetDefaultRunTemplate());
  ConvertTableRowProperties(document, open.table, row, open.direction, bag, markBag);
  open.direction.PassThrough(row);
  ApplyTableStyleToRowBag(document, bag);
  AddDefaultCellMargins(bag);
  NormalizeTableDirectFormatting(bag);

  // The cells' former properties travel in the row's parent bag.
  if (!bag.GetParentBag() && hasChangedCell) bag.SetParentBag(NPropertyBagRef(bag));
  // A row without a key leaves the remembered bags alone, so a later plain row can still match
  // them.
  if (key) std::tie(m_key, m_rowBag, m_markBag) = std::tie(key, bag, markBag);
  return bag;
}

}  // namespace inlet
