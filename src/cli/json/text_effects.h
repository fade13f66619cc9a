// The effects in a run's properties. A parameter that is not set has no member.
#pragma once

#include "cli/json/drawing/values.h"
#include "platform/host/text_effects.h"

namespace inlet::cli {

void Write(Json& json, const TxGlowEffect& glow);
void Write(Json& json, const TxShadowEffect& shadow);
void Write(Json& json, const TxReflectionEffect& reflection);

template <class Value>
void Write(Json& json, const lum::ValueAtom<Value>& atom) {
  Write(json, atom.Get());
}

}  // namespace inlet::cli
