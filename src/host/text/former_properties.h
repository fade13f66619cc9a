// A bag with a tracked formatting change holds only its differences from its parent, the former
// properties. Across a change of style it is nearly complete, and inherits next to nothing.
#pragma once

#include "values/property_bag.h"

namespace inlet::host {

// Each gives those of the former properties that still apply unless the bag has its own.

lum::NPropertyBagRef GetInheritedParagraphProperties(const lum::NPropertyBagRef& bag);
lum::NPropertyBagRef GetInheritedRunProperties(const lum::NPropertyBagRef& bag,
                                               const lum::NPropertyBagRef& paragraphBag);

}  // namespace inlet::host
