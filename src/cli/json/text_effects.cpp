/*
 * Writes glow, shadow and reflection effects as objects that show only the parameters that are
 * set. WriteParameter makes that choice for each parameter, and WriteProjection writes the ones
 * that shadow and reflection share.
 */
#include "cli/json/text_effects.h"

namespace inlet::cli {
namespace {

// IsSet() must come before the dereference. Leaving the key out keeps an unset parameter distinct
// from one set to zero.
template <class T>
void WriteParameter(Json& json, std::string_view key, const EffectParameter<T>& parameter) {
  if (parameter.IsSet()) json.Member(key, *parameter);
}

// Takes the common base and writes into the object that the caller has open, so these members
// stand beside the effect's own.
void WriteProjection(Json& json, const TxEffectBase& effect) {
  WriteParameter(json, "blurRadius", effect.blurRadius);
  WriteParameter(json, "distance", effect.distance);
  WriteParameter(json, "direction", effect.direction);
  WriteParameter(json, "scaleX", effect.scaleX);
  WriteParameter(json, "scaleY", effect.scaleY);
  WriteParameter(json, "skewX", effect.skewX);
  WriteParameter(json, "skewY", effect.skewY);
  WriteParameter(json, "alignment", effect.alignment);
}

}  // namespace

// A glow has no projection. With no parameter set, the result is an empty object.
void Write(Json& json, const TxGlowEffect& glow) {
  json.Object([&] {
    WriteParameter(json, "color", glow.color);
    WriteParameter(json, "radius", glow.radius);
  });
}

void Write(Json& json, const TxShadowEffect& shadow) {
  json.Object([&] {
    WriteParameter(json, "color", shadow.color);
    WriteProjection(json, shadow);
  });
}

void Write(Json& json, const TxReflectionEffect& reflection) {
  json.Object([&] {
    WriteParameter(json, "startAlpha", reflection.startAlpha);
    WriteParameter(json, "startPosition", reflection.startPosition);
    WriteParameter(json, "endAlpha", reflection.endAlpha);
    WriteParameter(json, "endPosition", reflection.endPosition);
    WriteParameter(json, "fadeDirection", reflection.fadeDirection);
    WriteProjection(json, reflection);
  });
}

}  // namespace inlet::cli
