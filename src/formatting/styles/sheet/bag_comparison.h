// Whether two bags say the same thing, as far as matching an imported style with the host's needs.
#pragma once

#include "values/property_bag.h"

namespace inlet {

enum class BagKind { Paragraph, Run };

/// For two values that are objects or null: the same one, or two that call themselves equal.
bool AreObjectsEqual(PropertyValue a, PropertyValue b);
/// By their bytes. A null block equals nothing.
bool AreBlocksEqual(PropertyValue a, PropertyValue b);

/// Examines the properties of the bag that has more, or of `a` when they have as many, and reads
/// the other through its style chain. The styles themselves are not compared, and a colour or a
/// border that only one side has counts as equal.
bool ArePropertyBagsEqual(const lum::NPropertyBagRef& a, const lum::NPropertyBagRef& b,
                          BagKind kind);

}  // namespace inlet
