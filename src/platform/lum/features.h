// The numbered switches by which a product configures the core library.
#pragma once

#include <cstdint>

namespace inlet::lum {

enum class Feature : uint32_t { Equations = 0x200001F };

/// 0 is off. Equations are on until they are switched off.
int32_t QueryFeatureState(Feature feature);
void SetFeatureState(Feature feature, int32_t state);

}  // namespace inlet::lum
