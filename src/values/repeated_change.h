// Makes the same change to a few shared bags again and again, and copies each of them only once.
#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <memory>

#include "platform/os/mix_hash.h"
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
    Change& change = (*m_changes)[SlotOf(bag)];
    if (change.before.Bag() != bag.Bag() || change.setting != setting) {
      lum::NPropertyBagRef after = bag;
      after.SetWithParent(property, value);
      change = {setting, bag, std::move(after)};
    }
    bag = change.after;
  }

 private:
  // A bag is known by its address, which the change's own reference keeps from being reused, so
  // the slot comes from the address alone: the top bits of its product with an odd constant.
  static constexpr size_t kSlotBits = 4;

  static size_t SlotOf(const lum::NPropertyBagRef& bag) {
    const uintptr_t address = reinterpret_cast<uintptr_t>(bag.Bag());
    return (address * kGoldenRatio) >> (std::numeric_limits<uintptr_t>::digits - kSlotBits);
  }

  struct Change {
    std::pair<PropertyId, PropertyValue> setting;
    lum::NPropertyBagRef before;
    lum::NPropertyBagRef after;
  };

  using Changes = std::array<Change, size_t{1} << kSlotBits>;

  // Made at the first change of a shared bag: most owners never make one.
  std::unique_ptr<Changes> m_changes;
};

}  // namespace inlet
