// How a converter's result reaches a bag that may already hold properties.
#pragma once

#include "values/property_bag.h"

namespace inlet {

/// Overwrites the properties of `target`, and its parent if `converted` has one.
inline void MergeConvertedBag(const lum::NPropertyBagRef& converted, lum::NPropertyBagRef& target) {
  lum::CopyPropertiesExceptParent(converted, target);
  if (const lum::NPropertyBagRef parent = converted.GetParentBag()) target.SetParentBag(parent);
}

/// Calls `convert` with an empty bag, since converters read back what they wrote, and lays the
/// result over `target`. An empty target, which is the rule, serves as that bag itself.
template <class Converter>
void ConvertInto(lum::NPropertyBagRef& target, Converter&& convert) {
  if (lum::IsPropertyBagEmpty(target)) return convert(target);
  lum::NPropertyBagRef converted(target.Template());
  convert(converted);
  MergeConvertedBag(converted, target);
}

}  // namespace inlet
