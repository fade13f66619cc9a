/*
 * Reduces a bag whose parent holds the former properties to what really differs from them. Reduce
 * goes through the properties one by one, and FinishChange comes last, replacing the bag by its
 * parent if no difference is left.
 */
#include "formatting/revisions/change_reducer.h"

#include <utility>

namespace inlet {

// The parent is fetched once, here, so it must be attached before the reducer is created.
ChangeReducer::ChangeReducer(lum::NPropertyBagRef& bag, Finder findFormer, Finder findNew)
    : m_bag(bag),
      m_former(bag.GetParentBag()),
      m_findFormer(std::move(findFormer)),
      m_findNew(std::move(findNew)) {}

void ChangeReducer::Reduce(std::initializer_list<PropertyInfo> properties) {
  for (const PropertyInfo& property : properties) {
    NormalizeAgainstFormer(property.id, property.defaultValue, AreIdentical);
  }
}

void ChangeReducer::NormalizeAgainstFormer(PropertyId id, PropertyValue fallback,
                                           Equality areEqual) {
  const PropertyValue* found = m_findFormer(m_former, id);
  if (!found) return;
  const PropertyValue former = *found;

  const PropertyValue* current = m_findNew(m_bag, id);
  if (!current) {
    // If the former value is 1, the new side has none and the default is 0, then 0 is written;
    // otherwise the parent's 1 would show through.
    if (!areEqual(former, fallback)) m_bag.SetProperty(id, fallback);
  } else if (areEqual(*current, former)) {
    m_bag.ClearProperty(id);
  } else if (m_former.FindPropertyValue(id) && !m_bag.FindPropertyValue(id)) {
    // The new value is only inherited, and the former bag's own value would hide it.
    m_bag.SetProperty(id, *current);
  }
}

const PropertyValue* FindOwnValue(const lum::NPropertyBagRef& bag, PropertyId id) {
  return bag.FindPropertyValue(id);
}

bool FinishChange(lum::NPropertyBagRef& bag, const PropertyInfo& changeRecord) {
  bool hasDifference = false;
  bag.ForEachProperty([&](PropertyId id, PropertyValue) {
    hasDifference |= id != lum::kParentBag.id && id != changeRecord.id;
  });
  if (hasDifference) return false;

  bag = bag.GetParentBag();
  bag.Remove(lum::kParentBag);
  return true;
}

}  // namespace inlet
