// The rule by which one property of a tracked formatting change is reduced, and the step that ends
// every reduction.
#pragma once

#include <functional>

#include "formatting/styles/sheet/bag_comparison.h"
#include "values/property_bag.h"

namespace inlet {

class ChangeReducer {
 public:
  /// Where a bag gets a property from, itself or what it inherits; null if from nowhere.
  using Finder = std::function<const PropertyValue*(const lum::NPropertyBagRef&, PropertyId)>;
  using Equality = bool (*)(PropertyValue, PropertyValue);

  ChangeReducer(lum::NPropertyBagRef& bag, Finder findFormer, Finder findNew);

  /// Numbers and flags, with the default of the template.
  void Reduce(std::initializer_list<PropertyInfo> properties);

  /// With another default. Records are compared by their bytes.
  template <class T>
  void Reduce(const Property<T>& property, PropertyInput<T> fallback) {
    const auto encoded = PropertyCodec<T>::Encode(fallback);
    if constexpr (PropertyCodec<T>::kKind == ValueKind::Block) {
      NormalizeAgainstFormer(property.id, reinterpret_cast<PropertyValue>(encoded.Get()),
                             AreBlocksEqual);
    } else {
      NormalizeAgainstFormer(property.id, encoded, AreIdentical);
    }
  }

  /// Removes a value that has not changed, and writes out one that the former properties would
  /// otherwise hide: the inherited one, or else `fallback`.
  void NormalizeAgainstFormer(PropertyId id, PropertyValue fallback, Equality areEqual);

 private:
  static bool AreIdentical(PropertyValue a, PropertyValue b) { return a == b; }

  lum::NPropertyBagRef& m_bag;
  const lum::NPropertyBagRef m_former;
  Finder m_findFormer;
  Finder m_findNew;
};

/// Finds only what a bag holds itself.
const PropertyValue* FindOwnValue(const lum::NPropertyBagRef& bag, PropertyId id);

/// If nothing is left of a reduced bag but its parent and the record of the change, the former
/// properties take its place. Says whether they did.
bool FinishChange(lum::NPropertyBagRef& bag, const PropertyInfo& changeRecord);

}  // namespace inlet
