// The value that a property has once styles and the document's defaults are taken into account.
// An address is to be read at once; null means that only the template's default is left.
#pragma once

#include "platform/host/properties/paragraph.h"

namespace inlet {

class NTxDocumentImporter;

/// In the bag, its style chain or the document's default paragraph bag.
const PropertyValue* FindEffectiveValue(NTxDocumentImporter& importer,
                                        const lum::NPropertyBagRef& bag, PropertyId id);

/// The same, decoded; absent where only the template's default is left.
template <class T>
std::optional<PropertyView<T>> GetEffectivePropertyValue(NTxDocumentImporter& importer,
                                                         const lum::NPropertyBagRef& bag,
                                                         const Property<T>& property) {
  const PropertyValue* value = FindEffectiveValue(importer, bag, property.id);
  if (!value) return std::nullopt;
  return PropertyCodec<T>::Decode(*value);
}

/// In the run bag, its style chain, the run properties of the paragraph's style chain or the
/// document's default run bag.
const PropertyValue* FindRunValue(NTxDocumentImporter& importer,
                                  const lum::NPropertyBagRef& paragraphBag,
                                  const lum::NPropertyBagRef& runBag, PropertyId id);

/// The paragraph properties of the list level that is in effect for a paragraph, or null.
lum::NPropertyBagRef GetEffectiveListLevelBag(NTxDocumentImporter& importer,
                                              const lum::NPropertyBagRef& paragraphBag);

}  // namespace inlet
