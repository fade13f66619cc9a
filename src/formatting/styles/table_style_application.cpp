/*
 * Each entry point asks for the current table style context, does nothing without one, and
 * otherwise fills gaps in the given bag: a value already there stays, so whatever is added first
 * wins. Rows and cells walk the regions that the context's flags select and merge the bag of each
 * region, while paragraphs and runs take the single bag set that the context has already combined
 * for those flags. These four share one helper that treats the parent bag, which holds the
 * properties before a tracked change, in the same way with the former style. Tab stops go into a
 * holder's list instead of a bag.
 */
#include "formatting/styles/table_style_application.h"

#include "formatting/styles/effective_value.h"
#include "formatting/styles/region_priority.h"
#include "formatting/styles/style_sheet_builder.h"
#include "formatting/styles/table_style_entry.h"
#include "framework/dx_document.h"
#include "platform/host/properties/cell.h"

namespace inlet {
namespace {

using wml::TableRegion;

/// Calls `apply` for the bag with the present style, and for its parent with the former one.
template <class Style, class Apply>
void ApplyWithParent(lum::NPropertyBagRef& bag, const Style& present, const Style* former,
                     Apply&& apply) {
  apply(present, bag);
  // A bag without a parent has no former properties to fill, and without a former style the parent
  // is left as it was.
  if (lum::NPropertyBagRef parent = bag.GetParentBag(); parent && former) {
    apply(*former, parent);
    bag.SetParentBag(parent);
  }
}

// Because an existing value is kept, the order of the calls decides which source wins: stronger
// sources have to come first.
void AddIfMissing(lum::NPropertyBagRef& bag, PropertyId id, PropertyValue value) {
  if (!bag.FindPropertyValue(id)) bag.SetProperty(id, value);
}

/// The borders of a region that is one row or one column, seen along its length.
struct Strip {
  // The outer borders at the two ends of the strip, which belong to its first and its last cell.
  PropertyId leading;
  PropertyId trailing;
  // The border between two neighbouring cells of the same strip.
  PropertyId between;
  /// The side towards the next strip, and the border between strips, which it stands in for.
  PropertyId farSide;
  PropertyId betweenStrips;
};

// A row runs from left to right, so inside vertical borders part its cells and its bottom border
// faces the next row.
constexpr Strip kRowStrip{cell::kLeftBorder.id, cell::kRightBorder.id, cell::kInsideVertical.id,
                          cell::kBottomBorder.id, cell::kInsideHorizontal.id};
// A column runs from top to bottom, so the first and last cell are here those in the first and
// last row, and the right border faces the next column.
constexpr Strip kColumnStrip{cell::kTopBorder.id, cell::kBottomBorder.id,
                             cell::kInsideHorizontal.id, cell::kRightBorder.id,
                             cell::kInsideVertical.id};

// Turns the borders of a whole strip into those of one cell in it. In a row of three cells whose
// region gives left, right and inside vertical borders, the first cell gets the left one, the last
// cell the right one, and the first two cells get the inside vertical value as their right border.
void AddStripProperties(const lum::NPropertyBagRef& source, const Strip& strip, bool isFirst,
                        bool isLast, lum::NPropertyBagRef& bag) {
  source.ForEachProperty([&](PropertyId id, PropertyValue value) {
    // Within a single row or column there is no neighbouring strip, so the region's own value for
    // this border is dropped; the far side supplies it below.
    if (id == strip.betweenStrips) return;
    if ((id == strip.leading && !isFirst) || (id == strip.trailing && !isLast)) return;
    AddIfMissing(bag, id, value);
    // The region's own trailing border was skipped above for a cell that is not last, so the order
    // in which the properties arrive makes no difference here.
    if (id == strip.between && !isLast) AddIfMissing(bag, strip.trailing, value);
    if (id == strip.farSide) AddIfMissing(bag, strip.betweenStrips, value);
  });
}

/// The four sides of the whole table are no sides of each cell.
void AddWholeTableProperties(const lum::NPropertyBagRef& source, lum::NPropertyBagRef& bag) {
  source.ForEachProperty([&](PropertyId id, PropertyValue value) {
    // The inside borders are not among these, so they still reach the cell, as do properties that
    // are no borders.
    const bool isSide = id == cell::kLeftBorder.id || id == cell::kTopBorder.id ||
                        id == cell::kBottomBorder.id || id == cell::kRightBorder.id;
    if (!isSide) AddIfMissing(bag, id, value);
  });
}

// The meaning of first and last depends on the region: along a row it is the cell's place in the
// row, along a column it is the row in which the cell stands.
void AddCellProperties(const lum::NPropertyBagRef& source, TableRegion region, CellPlace place,
                       lum::NPropertyBagRef& bag) {
  switch (region) {
    case TableRegion::WholeTable: return AddWholeTableProperties(source, bag);
    case TableRegion::FirstRow:
    case TableRegion::LastRow:
    case TableRegion::OddRowBand:
    case TableRegion::EvenRowBand:
      return AddStripProperties(source, kRowStrip, place.isFirstCell, place.isLastCell, bag);
    case TableRegion::FirstColumn:
    case TableRegion::LastColumn:
    case TableRegion::OddColumnBand:
    case TableRegion::EvenColumnBand:
      return AddStripProperties(source, kColumnStrip, place.isFirstRow, place.isLastRow, bag);
    // Other regions are merged as they are, their sides taken directly as the sides of the cell.
    default: return lum::MergeMissingProperties(source, bag);
  }
}

// The table style ranks below the paragraph's own style, but its values are written into the
// paragraph's bag, where they would override that style. What the style chain or the list level
// already decides must therefore be left out.
void ApplySetParagraphProperties(NDxDocument& document, const lum::NPropertyBagRef& source,
                                 lum::NPropertyBagRef& bag) {
  if (lum::IsPropertyBagEmpty(source)) return;
  const StyleChain& styles = document.GetStyleSheetBuilder().GetStyleChains().Of(bag);
  const lum::NPropertyBagRef levelBag = GetEffectiveListLevelBag(document, bag);
  source.ForEachProperty([&](PropertyId id, PropertyValue value) {
    if (styles.bag.FindPropertyValue(id)) return;
    // Only indents give way to the list level: if both the level and the table style set a left
    // indent, the level's stays in force, while another property of the table style is still
    // added.
    if (IsIndentProperty(id) && levelBag.FindPropertyValue(id)) return;
    AddIfMissing(bag, id, value);
  });
}

// A run also takes properties from the style of its paragraph, which is why the paragraph's bag is
// needed: a value from either style chain keeps the table style's value out of the run.
void ApplySetRunProperties(NDxDocument& document, const lum::NPropertyBagRef& source,
                           const lum::NPropertyBagRef& paragraphBag, lum::NPropertyBagRef& bag) {
  if (!source) return;
  StyleChains& chains = document.GetStyleSheetBuilder().GetStyleChains();
  const lum::NPropertyBagRef& ofCharacter = chains.Of(bag).bag;
  const lum::NPropertyBagRef& ofParagraph = chains.RunBagOf(GetParagraphStyle(paragraphBag));
  source.ForEachProperty([&](PropertyId id, PropertyValue value) {
    if (ofCharacter.FindPropertyValue(id) || ofParagraph.FindPropertyValue(id)) return;
    AddIfMissing(bag, id, value);
  });
}

}  // namespace

void ApplyTableStyleToRowBag(NDxDocument& document, lum::NPropertyBagRef& rowBag) {
  const NTxTableStyleContext* context = FindCurrentTableStyleEntry(document);
  if (!context) return;
  const auto apply = [&](const NTxTableStyleEntry& style, lum::NPropertyBagRef& bag) {
    // Regions are merged in the order in which they are visited, so an earlier region wins over a
    // later one for the same property.
    ForEachRegion(context->Flags(), Corners::OnePerSide, [&](TableRegion region) {
      lum::MergeMissingProperties(style[region].rowBag, bag);
    });
  };
  ApplyWithParent(rowBag, *context->Entry(), context->FormerEntry(), apply);
}

void ApplyTableStyleToCellBag(NDxDocument& document, CellPlace place,
                              lum::NPropertyBagRef& cellBag) {
  const NTxTableStyleContext* context = FindCurrentTableStyleEntry(document);
  if (!context) return;
  const auto apply = [&](const NTxTableStyleEntry& style, lum::NPropertyBagRef& bag) {
    // The same flags and the same place in the table serve the present and the former style, since
    // the context holds one set of flags.
    ForEachRegion(context->Flags(), Corners::One, [&](TableRegion region) {
      AddCellProperties(style[region].cellBag, region, place, bag);
    });
  };
  ApplyWithParent(cellBag, *context->Entry(), context->FormerEntry(), apply);
}

void ApplyTableStyleToParagraphBag(NDxDocument& document, lum::NPropertyBagRef& paragraphBag) {
  const NTxTableStyleContext* context = FindCurrentTableStyleEntry(document);
  if (!context) return;
  const auto apply = [&](const NTxTableStyleBagSet& text, lum::NPropertyBagRef& bag) {
    ApplySetParagraphProperties(document, text.paragraphBag, bag);
  };
  // Where the table names no former style, the former text is the present one, so the former
  // properties of a paragraph are filled too. For rows and cells the former entry is null in that
  // case and their parent bag stays as it is.
  ApplyWithParent(paragraphBag, context->Text(), context->FormerText(), apply);
}

void ApplyTableStyleToRunBag(NDxDocument& document, const lum::NPropertyBagRef& paragraphBag,
                             lum::NPropertyBagRef& runBag) {
  const NTxTableStyleContext* context = FindCurrentTableStyleEntry(document);
  if (!context) return;
  const auto apply = [&](const NTxTableStyleBagSet& text, lum::NPropertyBagRef& bag) {
    ApplySetRunProperties(document, text.runBag, paragraphBag, bag);
  };
  ApplyWithParent(runBag, context->Text(), context->FormerText(), apply);
}

void ApplyTableStyleTabStops(NDxDocument& document, bool isFormer, NTxTabHolder& holder) {
  const NTxTableStyleContext* context = FindCurrentTableStyleEntry(document);
  if (!context) return;
  // The former text is null when the table names a former style that the document lacks; no tab
  // stops are merged then.
  const NTxTableStyleBagSet* text = isFormer ? context->FormerText() : &context->Text();
  if (text && text->tabs) MergeTabList(holder.list, *text->tabs, &holder.removed);
}

}  // namespace inlet
