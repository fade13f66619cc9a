// Makes the same change to a few shared bags again and again, and copies each of them only once.
#pragma once

#include <array>
#include <memory>

#include "values/property_bag.h"

namespace inlet {

class RepeatedChange {
 public:
  /// As the bag's own, for a plain value.
  template <class T>
  void SetWithParent(lum::NPropertyBagRef& bag, const Property<T>& property,
                     PropertyInput<T> value) {
    if (!bag.IsShared()) return bag.SetWithParent(property, value);

    const std::pair setting(property.id, PropertyCodec<T>::Encode(value));
    if (!m_changes) m_changes = std::make_unique<Changes>();
    Change& change = (*m_changes)[(bag.Hash() >> 32) % m_changes->size()];
    if (change.before.Bag() != bag.Bag() || change.setting != setting) {
      lum::NPropertyBagRef after = bag;
      after.SetWithParent(property, value);
      change = {setting, bag, std::move(after)};
    }
    bag = change.after;
  }

 private:
  struct Change {
    std::pair<PropertyId, PropertyValue> setting;
    lum::NPropertyBagRef before;
    lum::NPropertyBagRef after;
  };

  using Changes = std::array<Change, 16>;

  // Made at the first change of a shared bag: most owners never make one.
  std::unique_ptr<Changes> m_changes;
};

}  // namespace inlet
