/*
 * Builds the complete tab table of a bag by laying tab lists over one another, weakest first, and
 * storing the outcome. The mode picks the route: a paragraph and the document defaults run through
 * the whole chain, a list level or a table style stores just the stops of its own source, and a
 * paragraph style gets nothing here. In the chain, style and list level are found through the bag
 * itself, so both must be in it beforehand.
 */
#include "formatting/properties/paragraph_tabs.h"

#include "formatting/lists/list_level_lookup.h"
#include "formatting/properties/tab_list.h"
#include "formatting/styles/style_sheet_builder.h"
#include "formatting/styles/table_style_application.h"
#include "framework/dx_document.h"
#include "platform/host/properties/paragraph.h"
#include "platform/lum/wml/properties/paragraph_pr.h"

namespace inlet {
namespace {

/// From the weakest: the defaults, the table style, the style, the list level, the paragraph.
void MergeStyleChainTabs(NDxDocument& document, const wml::ParagraphPr& source,
                         const NTxTabHolder& tableStyle, lum::NPropertyBagRef& bag) {
  const NTxStyleSheetBuilder& styles = document.GetStyleSheetBuilder();
  const NTxTabHolder* style = styles.GetStyleTabList(bag.Get(paragraph::kStyle));
  const lum::NPropertyBagRef listLevel = GetOwnListLevelBag(bag);
  const bool hasTabs = !source.tabs.empty() || HasTabStops(listLevel) ||
                       !tableStyle.list.IsEmpty() || (style && !style->list.IsEmpty());
  // Stops that come from the defaults alone do not count, so such a bag gets no table of its own.
  if (!hasTabs) return;

  NTxTabList merged;
  CollectTabStops(styles.GetDefaultParagraphBag(), merged);
  MergeTabHolder(tableStyle, merged);
  if (style) MergeTabHolder(*style, merged);
  CollectTabStops(listLevel, merged);
  // The source goes last so that it wins: if the layers below give a stop at 720 and the source
  // clears 720 and sets 1440, only 1440 is left of the two.
  MergeTabList(merged, ConvertTabList(source));
  WriteTabStopsProperty(merged, bag);
}

}  // namespace

void ConvertParagraphTabStops(NDxDocument& document, const wml::ParagraphPr& source,
                              ConversionMode mode, bool isFormer, lum::NPropertyBagRef& bag) {
  NTxTabHolder tableStyle;
  switch (mode) {
    case ConversionMode::Paragraph:
      ApplyTableStyleTabStops(document, isFormer, tableStyle);
      [[fallthrough]];
    case ConversionMode::DocumentDefaults:
      MergeStyleChainTabs(document, source, tableStyle, bag);
      break;
    case ConversionMode::ListLevel:
    case ConversionMode::TableStyle:
      if (!source.tabs.empty()) WriteTabStopsProperty(ConvertTabList(source), bag);
      break;
    case ConversionMode::ParagraphStyle: break;  // merged once the style's base is known
  }
}

}  // namespace inlet
