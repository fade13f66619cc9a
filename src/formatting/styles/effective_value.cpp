/*
 * Looks a property up from the most specific source to the most general and stops at the first bag
 * that holds it. The importer's style-sheet builder supplies the merged style chains and the
 * document defaults.
 */
#include "formatting/styles/effective_value.h"

#include "formatting/lists/list_level_lookup.h"
#include "formatting/styles/style_sheet_builder.h"
#include "framework/importer.h"

namespace inlet {

const PropertyValue* FindEffectiveValue(NTxDocumentImporter& importer,
                                        const lum::NPropertyBagRef& bag, PropertyId id) {
  // Without a bag not even the document's defaults are consulted.
  if (!bag) return nullptr;
  if (const auto* value = bag.FindPropertyValue(id)) return value;
  NTxStyleSheetBuilder& builder = importer.GetStyleSheetBuilder();
  if (const auto* value = builder.GetStyleChains().Of(bag).bag.FindPropertyValue(id)) return value;
  return builder.GetDefaultParagraphBag().FindPropertyValue(id);
}

const PropertyValue* FindRunValue(NTxDocumentImporter& importer,
                                  const lum::NPropertyBagRef& paragraphBag,
                                  const lum::NPropertyBagRef& runBag, PropertyId id) {
  if (const auto* value = runBag.FindPropertyValue(id)) return value;
  NTxStyleSheetBuilder& builder = importer.GetStyleSheetBuilder();
  StyleChains& chains = builder.GetStyleChains();
  if (const auto* value = chains.Of(runBag).bag.FindPropertyValue(id)) return value;
  // The paragraph style comes after the run's own style, so a character style wins over it.
  if (const auto* value = chains.RunBagOf(GetParagraphStyle(paragraphBag)).FindPropertyValue(id)) {
    return value;
  }
  return builder.GetDefaultRunBag().FindPropertyValue(id);
}

lum::NPropertyBagRef GetEffectiveListLevelBag(NTxDocumentImporter& importer,
                                              const lum::NPropertyBagRef& paragraphBag) {
  const auto list = GetEffectivePropertyValue(importer, paragraphBag, paragraph::kList);
  const auto level = GetEffectivePropertyValue(importer, paragraphBag, paragraph::kListLevel);
  // Both parts are needed, and they may come from different places: the list from a style, the
  // level from the paragraph itself.
  return list && level ? GetListLevelBag(*list, *level) : lum::NPropertyBagRef();
}

}  // namespace inlet
