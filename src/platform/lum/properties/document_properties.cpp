/*
 * Finds values in a property list by id and stores them on a host's document: a list of built-in
 * ones entry by entry, or one custom property whose name, value and link are themselves entries of
 * the list.
 */
#include "platform/lum/properties/document_properties.h"

#include <algorithm>

namespace inlet::lum {
namespace {

// The first entry with the id wins; without one the result is an empty VARIANT.
VARIANT Find(const NAttributes& list, AttributeId id) {
  const auto found = std::ranges::find(list, id, &NAttribute::id);
  return found == list.end() ? VARIANT() : found->value;
}

// A value that is missing or holds no text gives a null Bstr, which SetCustom takes as no
// bookmark.
Bstr FindText(const NAttributes& list, AttributeId id) {
  const VARIANT value = Find(list, id);
  const Bstr* text = value.Get<Bstr>();
  return text ? *text : Bstr();
}

}  // namespace

void _lum_LoadBuildinDocumentproperties(INDocumentProperties& document,
                                        const NAttributes& properties, ExistingProperty existing) {
  for (const auto& [id, value] : properties) {
    VARIANT current;
    // Under Keep only S_FALSE lets the value in: if GetBuiltin fails, the property is left
    // unwritten.
    if (existing == ExistingProperty::Replace || document.GetBuiltin(id, current) == S_FALSE) {
      document.SetBuiltin(id, value);
    }
  }
}

void _lum_LoadCustomDocumentproperties(INDocumentProperties& document, const NAttributes& property,
                                       ExistingProperty existing) {
  const Bstr name = FindText(property, AttributeId::Name);
  if (name.View().empty()) return;
  if (existing == ExistingProperty::Keep && document.HasCustom(name.View())) return;
  document.SetCustom(name.View(), Find(property, AttributeId::Value),
                     FindText(property, AttributeId::LinkTarget));
}

}  // namespace inlet::lum
