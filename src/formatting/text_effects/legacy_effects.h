// The plain outline, shadow, emboss and imprint of older documents as text effects.
#pragma once

#include "values/property_bag.h"

namespace inlet {

class NTxEffectPool;

/// Takes the four flags out of the bag, and sets effects that look like those that were on.
void ConvertLegacyRunEffects(NTxEffectPool& pool, lum::NPropertyBagRef& bag);

}  // namespace inlet
