#include "formatting/properties/paragraph_properties.h"

#include "formatting/lists/level_text.h"
#include "formatting/lists/numbering_importer.h"
#include "formatting/properties/converted_bag.h"
#include "formatting/properties/frame_properties.h"
#include "formatting/properties/paragraph_layout.h"
#include "formatting/properties/paragraph_tabs.h"
#include "formatting/properties/run_properties.h"
#include "formatting/styles/style_references.h"
#include "framework/dx_document.h"
#include "platform/host/properties/paragraph.h"

namespace inlet {
namespace {

using lum::NPropertyBagRef;

const wml::ParagraphPr& OrNothing(const wml::ParagraphPr* source) {
  static const wml::ParagraphPr kNothing;
  return source ? *source : kNothing;
}

void ConvertNumPr(NDxDocument& document, const wml::NumPr& source, ConversionMode mode,
                  NPropertyBagRef& bag) {
  if (source.numId || source.level) {
    document.GetNumberingImporter().ApplyNumbering(source, mode == ConversionMode::Paragraph, bag);
  }
}

void ConvertParagraphPropertyFields(NDxDocument& document, const wml::ParagraphPr& source,
                                    ConversionMode mode, bool isFormer, NPropertyBagRef& bag) {
  // In this order: the tab stops depend on the style and the list level.
  if (mode == ConversionMode::Paragraph) SetStyleRefOrIndex(document, source.styleId, bag);
  if (source.numbering) ConvertNumPr(document, *source.numbering, mode, bag);
  ConvertParagraphTabStops(document, source, mode, isFormer, bag);
  ConvertParagraphLayout(source, bag);
  ConvertParagraphFrame(document, source.frame.get(), mode == ConversionMode::Paragraph, bag);
}

void ConvertChange(NDxDocument& document, const wml::ParagraphPrChange& change, ConversionMode mode,
                   NPropertyBagRef& bag) {
  NPropertyBagRef former(GetDefaultParagraphTemplate());
  ConvertParagraphPropertyFields(document, OrNothing(change.former.get()), mode, /*isFormer=*/true,
                                 former);
  bag.SetParentBag(former);
}

}  // namespace

void ConvertParagraphProperties(NDxDocument& document, const wml::ParagraphPr* source,
                                ConversionMode mode, NPropertyBagRef& target,
                                NPropertyBagRef* markTarget) {
  const wml::ParagraphPr& properties = OrNothing(source);
  ConvertInto(target, [&](NPropertyBagRef& bag) {
    ConvertParagraphPropertyFields(document, properties, mode, /*isFormer=*/false, bag);
    if (markTarget) ConvertRunProperties(document, properties.markProperties.get(), *markTarget);
    if (properties.change) ConvertChange(document, *properties.change, mode, bag);
  });
}

}  // namespace inlet
