// Writes a property bag by the names of its property set.
#pragma once

#include "cli/json/lists.h"
#include "cli/json/text_effects.h"
#include "cli/json/values.h"
#include "values/property_bag.h"

namespace inlet::cli {

/// A member for each of the bag's own values, over those of `under` if that is given.
template <class Set>
void WriteMembers(Json& json, const lum::NPropertyBagRef& bag,
                  const lum::NPropertyBagRef& under = {}) {
  Set::ForEach([&]<class T>(const Property<T>& property) {
    if constexpr (!std::same_as<T, ComPtr<lum::NPropertyBag>>) {  // the parent stands apart
      json.Member(property.name, (bag.Has(property) ? bag : under).Find(property));
    }
  });
}

/// An object of those members.
template <class Set>
void WriteValues(Json& json, const lum::NPropertyBagRef& bag,
                 const lum::NPropertyBagRef& under = {}) {
  json.Object([&] { WriteMembers<Set>(json, bag, under); });
}

/// The member "properties" with the bag's values over those that it inherits and, if it has a
/// parent, the member "former" with that.
template <class Set>
void WriteBagOver(Json& json, const lum::NPropertyBagRef& bag,
                  const lum::NPropertyBagRef& inherited) {
  const lum::NPropertyBagRef parent = bag.GetParentBag();
  json.Key("properties");
  WriteValues<Set>(json, bag, inherited);
  if (parent) {
    json.Key(lum::kParentBag.name);
    WriteValues<Set>(json, parent);
  }
}

template <class Set>
void WriteBag(Json& json, const lum::NPropertyBagRef& bag) {
  WriteBagOver<Set>(json, bag, bag.GetParentBag());
}

// `WriteBag` of the two large sets, compiled once.
void WriteRunBag(Json& json, const lum::NPropertyBagRef& bag);
void WriteRunBagInParagraph(Json& json, const lum::NPropertyBagRef& bag,
                            const lum::NPropertyBagRef& paragraphBag);
void WriteParagraphBag(Json& json, const lum::NPropertyBagRef& bag);

}  // namespace inlet::cli
