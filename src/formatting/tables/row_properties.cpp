/*
 * Converts the records that format a table row into the row's bag: the table's properties, the
 * row's exceptions to them, the row's own properties and the borders of the table style. The
 * records are gathered into a context for the present state and another for the state before the
 * tracked changes, and the same conversion runs over both; the former result becomes the parent
 * bag. For most values the more specific record wins, and the table's value is the fallback. A
 * second entry point serves table styles, which have neither a grid nor exceptions.
 */
#include "formatting/tables/row_properties.h"

#include <algorithm>

#include "content/revisions/tracked_content.h"
#include "formatting/properties/border.h"
#include "formatting/properties/paragraph_layout.h"
#include "formatting/properties/shading.h"
#include "formatting/revisions/change_attributes.h"
#include "formatting/styles/style_cache.h"
#include "formatting/styles/style_references.h"
#include "formatting/tables/widths.h"
#include "framework/dx_document.h"
#include "platform/host/properties/run.h"
#include "platform/os/saturate.h"

namespace inlet {
namespace {

using lum::NPropertyBagRef;

// Stands in for a missing record, so that the conversions can read its fields, which are all
// absent, without testing for null.
const wml::TablePr kNoTablePr;

/// One version of the records that format a row: the present one, or that before the changes.
struct NTxTablePropertyContext {
  const wml::TablePr* table = nullptr;
  // What this row states in place of the table's own properties; it is preferred wherever both
  // give a value.
  const wml::TablePr* exception = nullptr;
  const wml::TblRowPr* row = nullptr;
  /// Null while a table style is converted.
  const wml::TableGrid* grid = nullptr;
  // The direction that the exceptions of the rows have set so far; empty when none did, and the
  // table's own direction applies.
  std::optional<bool> inheritedRightToLeft;

  // The grid and the direction do not count: without a record there is nothing to convert, even if
  // the grid has changed.
  bool IsEmpty() const { return !table && !exception && !row; }
  const wml::TablePr& Table() const { return table ? *table : kNoTablePr; }
  const wml::TablePr& Exception() const { return exception ? *exception : kNoTablePr; }
};

// Tests whether a value is present, not what it is: an optional that holds false still beats a
// fallback of true. The result refers to one of the two arguments, so both must outlive its use.
template <class Value>
const Value& FirstGiven(const Value& preferred, const Value& fallback) {
  return preferred ? preferred : fallback;
}

/// Null when no change is tracked.
template <class Properties>
const Properties* FindFormer(const Properties* properties) {
  return properties && properties->change ? &properties->change->former : nullptr;
}

// The rule and the height share one number. An exact height of 300 becomes 300 with the flag for
// exact heights, and the same height under another rule stays a plain 300. Automatic rows give 0
// whatever their height says, negative heights count as 0, and an exact height of 0 carries no
// flag.
uint32_t ToRowHeight(const wml::RowHeight& source) {
  if (source.rule == wml::HeightRule::Auto) return 0;
  const uint32_t height = std::max(source.height, 0);
  const bool isExact = source.rule == wml::HeightRule::Exact && height != 0;
  return isExact ? height | table::kExactHeight : height;
}

void ConvertRowFields(const wml::TblRowPr& row, const wml::TableGrid* grid, NPropertyBagRef& bag) {
  if (row.height) bag.Set(table::kRowHeight, ToRowHeight(*row.height));
  bag.SetIfPresent(table::kHeaderRow, row.isHeader);
  bag.SetIfPresent(table::kCannotSplit, row.cannotSplit);
  SetWidth(bag, table::kWidthBefore, row.widthBefore);
  // If the file gives no width for the space before the row but says how many grid columns it
  // skips, the width is taken from those columns. Skipping two columns of 500 and 700 gives 1200;
  // a negative count is treated as 0. A table style has no grid, so it skips this step.
  if (!row.widthBefore && row.gridBefore && grid && grid->TableGridCount() != 0) {
    bag.Set(table::kWidthBefore, ToWidthValue(grid->Width(0, std::max(*row.gridBefore, 0))));
  }
  SetWidth(bag, table::kWidthAfter, row.widthAfter);
}

/// Each side comes from the first of the sources that has it.
void ConvertBorders(std::initializer_list<const wml::TableBorders*> sources, NPropertyBagRef& bag) {
  // Set by the conversion of the sides below, so it may be read only after all six have run.
  bool hasSide = false;
  // The sources are tried from the strongest to the weakest, separately for each side. If the
  // exception gives a top border and the table a top and a left one, the top comes from the
  // exception and the left from the table.
  const auto convert = [&](std::optional<wml::Border> wml::TableBorders::*side) {
    TableBorderRecord record = InitialTableBorder();
    for (const wml::TableBorders* source : sources) {
      if (!source || !(source->*side)) continue;
      ConvertTableBorder(*(source->*side), record);
      hasSide = true;
      break;
    }
    return record;
  };
  using Sides = wml::TableBorders;
  const TableBordersRecord borders{convert(&Sides::top),
                                   convert(&Sides::left),
                                   convert(&Sides::bottom),
                                   convert(&Sides::right),
                                   convert(&Sides::insideHorizontal),
                                   convert(&Sides::insideVertical)};
  // The six sides form a single property, so a side that no source gives is stored with the
  // initial border. When none of the sides is given, the property stays unset.
  if (hasSide) bag.Set(table::kBorders, borders);
}

void ConvertCellMargins(const wml::CellMargins& exception, const wml::CellMargins& margins,
                        NPropertyBagRef& bag) {
  SetTwips(bag, table::kCellMarginLeft, FirstGiven(exception.left, margins.left));
  SetTwips(bag, table::kCellMarginRight, FirstGiven(exception.right, margins.right));
  SetTwips(bag, table::kCellMarginTop, FirstGiven(exception.top, margins.top));
  SetTwips(bag, table::kCellMarginBottom, FirstGiven(exception.bottom, margins.bottom));
}

// Here the exception is preferred to the table for each field; borders have the table style as a
// third source, which may be null.
void ConvertTableFields(const wml::TablePr& exception, const wml::TablePr& source,
                        const wml::TableBorders* styleBorders, NPropertyBagRef& bag) {
  SetTwips(bag, table::kIndent, FirstGiven(exception.indent, source.indent));
  bag.SetIfPresent(table::kRightToLeft, FirstGiven(exception.rightToLeft, source.rightToLeft));
  ConvertBorders({exception.borders.get(), source.borders.get(), styleBorders}, bag);
  ConvertCellMargins(exception.cellMargins, source.cellMargins, bag);
  if (const auto& shading = FirstGiven(exception.shading, source.shading)) {
    ConvertShading(*shading, table::kShading, bag);
  }
  bag.SetIfPresent(table::kAutoLayout, FirstGiven(exception.isAutoLayout, source.isAutoLayout));
  SetWidth(bag, table::kWidth, FirstGiven(exception.width, source.width));
}

void ConvertAlignment(const NTxTablePropertyContext& context, NPropertyBagRef& bag) {
  std::optional<wml::Justification> alignment = context.Table().justification;
  bool isRightToLeft = context.Table().rightToLeft.value_or(false);
  if (context.row) {
    // A justification of the row itself outranks that of its exceptions.
    const auto& own = FirstGiven(context.row->justification, context.Exception().justification);
    const bool isRowRightToLeft = context.inheritedRightToLeft.value_or(isRightToLeft);
    // Without a justification of its own, a left-to-right row keeps the table's alignment, mapped
    // with the table's direction. A right-to-left row needs an explicit value even if nobody gives
    // one: it then falls back to the start side, mapped from right to left.
    if (own || isRowRightToLeft) {
      alignment = FirstGiven(own, alignment).value_or(wml::Justification::Start);
      isRightToLeft = isRowRightToLeft;
    }
  }
  if (alignment) bag.Set(table::kAlignment, MapAlignment(*alignment, isRightToLeft));
}

void ConvertCellSpacing(const NTxTablePropertyContext& context, NPropertyBagRef& bag) {
  std::optional<wml::TableWidth> spacing = context.Table().cellSpacing;
  if (context.row) {
    // The row comes first, then its exceptions, then the table.
    spacing =
        FirstGiven(context.row->cellSpacing, FirstGiven(context.Exception().cellSpacing, spacing));
  }
  if (!spacing) return;
  // The file gives what each of two neighbours adds.
  const auto distance = Saturate<uint16_t>(int64_t{spacing->amount} * 2);
  // An amount of 50 gives a distance of 100, stored twice. The product is formed in 64 bits and
  // then clamped, so 40000 gives 65535 and a negative amount gives 0.
  bag.Set(table::kCellSpacing, {distance, distance});
}

void ConvertRecords(NDxDocument& document, const NTxTablePropertyContext& context,
                    NPropertyBagRef& bag) {
  const wml::TableBorders* styleBorders = nullptr;
  // The grid also tells a real table from a table style. Only a real table refers to a style by
  // its id and takes that style's borders as a fallback.
  if (context.grid) {
    SetTableStyleProperty(document, context.Table().styleId, bag);
    styleBorders = document.GetStyleCache().FindTableStyleBorders(context.Table().styleId);
  }
  if (context.row) ConvertRowFields(*context.row, context.grid, bag);
  ConvertTableFields(context.Exception(), context.Table(), styleBorders, bag);
  ConvertAlignment(context, bag);
  ConvertCellSpacing(context, bag);
}

/// The tracked change of the row's own properties, else of its exceptions, else of its last
/// changed cell.
const wml::WmlChangeAttr* FindRowChange(const wml::WmlTableRow& row) {
  if (const wml::TblRowPr* own = row.properties.get()) {
    if (own->change) return &own->change->attributes;
    if (own->exception && own->exception->change) return &own->exception->change->attributes;
  }
  // Goes backwards so that the first change found is that of the last changed cell; contents of
  // other kinds are passed over.
  for (auto item = row.contents.rbegin(); item != row.contents.rend(); ++item) {
    if ((*item)->kind != wml::ContentKind::Cell) continue;
    const auto& change = (*item)->As<wml::WmlTableCell>().properties->change;
    if (change) return &change->attributes;
  }
  return nullptr;
}

}  // namespace

// Called on a row, it takes over the direction that the row's exceptions give. A row that gives
// none leaves the direction unchanged, which is how it carries on to later rows.
void InheritedDirection::PassThrough(const wml::WmlTableRow& row) {
  const wml::TablePr* exception = row.properties ? row.properties->exception.get() : nullptr;
  if (!exception || !exception->rightToLeft) return;
  // The former direction is replaced along with the present one. If the exceptions have no tracked
  // change it becomes empty, and the former table's own direction is used for the former state.
  const wml::TablePr* former = FindFormer(exception);
  *this = {exception->rightToLeft, former ? former->rightToLeft : std::nullopt};
}

HRESULT ConvertTableRowProperties(NDxDocument& document, const wml::WmlTable& table,
                                  const wml::WmlTableRow& row, InheritedDirection direction,
                                  NPropertyBagRef& rowBag, NPropertyBagRef& markBag) {
  const wml::TblRowPr* rowPr = row.properties.get();
  const NTxTablePropertyContext present{table.properties.get(),
                                        rowPr ? rowPr->exception.get() : nullptr, rowPr,
                                        &table.grid, direction.rightToLeft};
  // Fails before either bag is touched.
  if (present.IsEmpty()) return E_FAIL;
  ConvertRecords(document, present, rowBag);
  if (rowPr && rowPr->revisions) ConvertMarkRevisions(document, *rowPr->revisions, markBag);
  // The author data goes on the present bag, even if the change was found on a cell of the row and
  // not on the row itself.
  if (const wml::WmlChangeAttr* change = FindRowChange(row)) {
    rowBag.Set(paragraph::kChange, ReadChangeAttributes(document, *change));
  }

  // A tracked change in one of the three records is enough for a former state; a record without a
  // change is null in it.
  const NTxTablePropertyContext former{FindFormer(present.table), FindFormer(present.exception),
                                       FindFormer(present.row), &table.FormerGrid(),
                                       direction.formerRightToLeft};
  if (former.IsEmpty()) return S_OK;
  NPropertyBagRef formerRowBag(GetDefaultTableTemplate());
  NPropertyBagRef formerMarkBag(GetDefaultRunTemplate());
  ConvertRecords(document, former, formerRowBag);
  if (former.row && former.row->revisions) {
    ConvertMarkRevisions(document, *former.row->revisions, formerMarkBag);
  }
  // Both parents are set together, so the row's mark gets a former bag even when the former row
  // has no revisions, in which case that bag is the plain run template.
  rowBag.SetParentBag(formerRowBag);
  markBag.SetParentBag(formerMarkBag);
  return S_OK;
}

// The version for table styles. The contexts leave out the grid, so no style id is looked up and
// no style borders are added, and without an inherited direction the alignment follows the
// direction of the table's own record.
HRESULT ConvertTableRowProperties(NDxDocument& document, const wml::TablePr* table,
                                  const wml::TblRowPr* row, NPropertyBagRef& rowBag) {
  const NTxTablePropertyContext present{.table = table, .row = row};
  if (present.IsEmpty()) return E_FAIL;
  ConvertRecords(document, present, rowBag);

  const NTxTablePropertyContext former{.table = FindFormer(table), .row = FindFormer(row)};
  if (former.IsEmpty()) return S_OK;
  NPropertyBagRef formerBag(GetDefaultTableTemplate());
  ConvertRecords(document, former, formerBag);
  rowBag.SetParentBag(formerBag);
  return S_OK;
}

}  // namespace inlet
