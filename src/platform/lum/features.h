// The numbered switches by which a product configures the core library.
#pragma once

#include <cstdint>

namespace inlet::lum {

enum class Feature : uint32_t {
  /// A document's key maps are bound in full, not only as the shortcut keys of its styles.
  FullKeyBindings = 0x1000048,
  /// Overrides the one above.
  StyleKeysOnly = 0x100004D,
  Equations = 0x200001F,
};

/// 0 is off, and every switch is off until it is set, but for equations.
int32_t QueryFeatureState(Feature feature);
void SetFeatureState(Feature feature, int32_t state);

}  // namespace inlet::lum
