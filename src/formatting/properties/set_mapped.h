// Stores the host's code for a value of the file.
#pragma once

#include "platform/os/enum_map.h"
#include "values/property_bag.h"

namespace inlet {

/// Nothing is set for a value that is absent or that the table lacks.
template <class Code, class Value, size_t kSize>
void SetMapped(lum::NPropertyBagRef& bag, const Property<Code>& property,
               const Mapping<Value, Code> (&codes)[kSize], const std::optional<Value>& value) {
  if (value) bag.SetIfPresent(property, Lookup(codes, *value));
}

}  // namespace inlet
