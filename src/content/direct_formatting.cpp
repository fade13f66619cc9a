#include "content/direct_formatting.h"

#include <utility>

#include "formatting/properties/paragraph_properties.h"
#include "formatting/properties/run_properties.h"
#include "formatting/revisions/change_reduction.h"
#include "formatting/styles/table_style_application.h"
#include "formatting/styles/toggle_handle.h"
#include "framework/dx_document.h"
#include "platform/host/properties/paragraph.h"
#include "platform/host/properties/run.h"

namespace inlet {
namespace {

void CompleteRunBag(NDxDocument& document, const lum::NPropertyBagRef& paragraphBag,
                    lum::NPropertyBagRef& bag) {
  document.GetToggleHandle().ResolveToggleProperties(paragraphBag, bag);
  ApplyTableStyleToRunBag(document, paragraphBag, bag);
  NormalizeRunDirectFormatting(document, paragraphBag, bag);
}

/// A w:pPr that stands directly in a cell lies under the next paragraph's own, the newest on top.
void TakeQueuedSets(NDxDocument& document, ParagraphBags& bags) {
  auto sets = std::exchange(document.GetQueuedParagraphSets(), {});
  for (; !sets.empty() && !document.IsCancelled(); sets.pop_back()) {
    const ParagraphBags queued = ImportParagraphProperties(document, sets.back());
    MergeMissingProperties(queued.paragraph, bags.paragraph);
    MergeMissingProperties(queued.mark, bags.mark);
  }
}

}  // namespace

ParagraphBags ImportParagraphProperties(NDxDocument& document, const wml::ParagraphPr* properties) {
  ParagraphBags bags{lum::NPropertyBagRef(GetDefaultParagraphTemplate()),
                     lum::NPropertyBagRef(GetDefaultRunTemplate())};
  TakeQueuedSets(document, bags);
  ConvertParagraphProperties(document, properties, ConversionMode::Paragraph, bags.paragraph,
                             &bags.mark);
  if (document.GetImportMode().IsModeClass02()) return bags;

  CompleteRunBag(document, bags.paragraph, bags.mark);
  ApplyTableStyleToParagraphBag(document, bags.paragraph);
  NormalizeParagraphDirectFormatting(document, bags.paragraph);
  return bags;
}

lum::NPropertyBagRef ImportRunProperties(NDxDocument& document,
                                         const lum::NPropertyBagRef& paragraphBag,
                                         const wml::RunPr* properties) {
  lum::NPropertyBagRef bag(GetDefaultRunTemplate());
  ConvertRunProperties(document, properties, bag);
  if (!document.GetImportMode().IsModeClass02()) CompleteRunBag(document, paragraphBag, bag);
  return bag;
}

}  // namespace inlet
