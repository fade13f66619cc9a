// The formatting that text shows. It is worked out when asked for, since styles and lists can
// change after the text is there.
#pragma once

#include "values/property_bag.h"

namespace inlet::host {

class Document;

/// Looks in the bag, its list level (for indents) and its styles. Null when none has a value.
const PropertyValue* FindParagraphValue(const lum::NPropertyBagRef& paragraphBag, PropertyId id);

/// Looks in the run's bag, its character styles and the companions of the paragraph's styles.
const PropertyValue* FindRunValue(const lum::NPropertyBagRef& paragraphBag,
                                  const lum::NPropertyBagRef& runBag, PropertyId id);

template <class T>
PropertyView<T> ResolveParagraphProperty(const lum::NPropertyBagRef& paragraphBag,
                                         const Property<T>& property) {
  const PropertyValue* value = FindParagraphValue(paragraphBag, property.id);
  return PropertyCodec<T>::Decode(value ? *value : property.defaultValue);
}

template <class T>
PropertyView<T> ResolveRunProperty(const lum::NPropertyBagRef& paragraphBag,
                                   const lum::NPropertyBagRef& runBag,
                                   const Property<T>& property) {
  const PropertyValue* value = FindRunValue(paragraphBag, runBag, property.id);
  return PropertyCodec<T>::Decode(value ? *value : property.defaultValue);
}

/// The index or theme code of one of a run's fonts, the document's default fonts included.
int32_t ResolveRunFont(const Document& document, const lum::NPropertyBagRef& paragraphBag,
                       const lum::NPropertyBagRef& runBag, const Property<int32_t>& font);

bool IsUnderlined(const lum::NPropertyBagRef& paragraphBag, const lum::NPropertyBagRef& runBag);

}  // namespace inlet::host
