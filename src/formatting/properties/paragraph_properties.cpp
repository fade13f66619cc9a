/*
 * Converts a paragraph's properties into one bag by way of ConvertInto, with those of its mark
 * going to a second bag if the caller gives one. A tracked change runs the same field conversion
 * again, on the former properties and into a fresh bag, which then becomes the parent of the
 * current one. The mode decides whether the style is set, and affects numbering, tabs and frame as
 * well.
 */
#include "formatting/properties/paragraph_properties.h"

#include "formatting/lists/level_text.h"
#include "formatting/lists/numbering_importer.h"
#include "formatting/properties/converted_bag.h"
#include "formatting/properties/frame_properties.h"
#include "formatting/properties/paragraph_layout.h"
#include "formatting/properties/paragraph_tabs.h"
#include "formatting/properties/run_properties.h"
#include "formatting/revisions/change_attributes.h"
#include "formatting/styles/style_references.h"
#include "framework/dx_document.h"
#include "platform/host/properties/paragraph.h"

namespace inlet {
namespace {

using lum::NPropertyBagRef;

// Stands in for a missing source, so that the steps below still run on empty properties.
// ConvertParagraphFrame needs this, as it can cancel a style's frame for a paragraph that gives
// none.
const wml::ParagraphPr& OrNothing(const wml::ParagraphPr* source) {
  static const wml::ParagraphPr kNothing;
  return source ? *source : kNothing;
}

void CreateNumberingRevision(NDxDocument& document, NumberingRevision::Kind kind,
                             const wml::WmlChangeAttr& attributes,
                             const std::optional<WStr>& original, NPropertyBagRef& bag) {
  const ChangeRecord change = ReadChangeAttributes(document, attributes);
  NumberingRevision revision{kind, change.author, change.date, {}};
  if (original) ParseNumberingChangeText(*original, revision);
  bag.Set(paragraph::kNumberingRevision, MakeCom<TxAutoNumRM>(std::move(revision)).Get());
}

void ConvertNumPr(NDxDocument& document, const wml::NumPr& source, ConversionMode mode,
                  NPropertyBagRef& bag) {
  // An element that holds nothing but a revision applies no numbering.
  if (source.numId || source.level) {
    document.GetNumberingImporter().ApplyNumbering(source, mode == ConversionMode::Paragraph, bag);
  }
  using enum NumberingRevision::Kind;
  if (source.insertion) {
    CreateNumberingRevision(document, Inserted, *source.insertion, std::nullopt, bag);
    bag.Set(paragraph::kNumberingInserted, true);
  }
  // With an insertion present too, the change replaces the revision stored above, while
  // kNumberingInserted stays set.
  if (const auto& change = source.change) {
    CreateNumberingRevision(document, Changed, change->attributes, change->original, bag);
  }
}

void ConvertParagraphPropertyFields(NDxDocument& document, const wml::ParagraphPr& source,
                                    ConversionMode mode, bool isFormer, NPropertyBagRef& bag) {
  // In this order: the tab stops depend on the style and the list level.
  if (mode == ConversionMode::Paragraph) SetStyleRefOrIndex(document, source.styleId, bag);
  if (source.numbering) ConvertNumPr(document, *source.numbering, mode, bag);
  ConvertParagraphTabStops(document, source, mode, isFormer, bag);
  ConvertParagraphLayout(source, bag);
  // Has to follow the style, which it looks up in the bag to find inherited frames.
  ConvertParagraphFrame(document, source.frame.get(), mode == ConversionMode::Paragraph, bag);
}

void ConvertChange(NDxDocument& document, const wml::ParagraphPrChange& change, ConversionMode mode,
                   NPropertyBagRef& bag) {
  NPropertyBagRef former(GetDefaultParagraphTemplate());
  ConvertParagraphPropertyFields(document, OrNothing(change.former.get()), mode, /*isFormer=*/true,
                                 former);
  // MergeConvertedBag hands this parent on when the target already held properties; copying the
  // properties alone would lose it.
  bag.SetParentBag(former);
  bag.Set(paragraph::kChange, ReadChangeAttributes(document, change.attributes));
}

}  // namespace

void ConvertParagraphProperties(NDxDocument& document, const wml::ParagraphPr* source,
                                ConversionMode mode, NPropertyBagRef& target,
                                NPropertyBagRef* markTarget) {
  const wml::ParagraphPr& properties = OrNothing(source);
  ConvertInto(target, [&](NPropertyBagRef& bag) {
    ConvertParagraphPropertyFields(document, properties, mode, /*isFormer=*/false, bag);
    // Writes to the caller's bag directly, so the merge into the target doesn't cover it.
    if (markTarget) ConvertRunProperties(document, properties.markProperties.get(), *markTarget);
    if (properties.change) ConvertChange(document, *properties.change, mode, bag);
  });
}

}  // namespace inlet
