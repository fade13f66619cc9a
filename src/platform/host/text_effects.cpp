#include "platform/host/text_effects.h"

#include <algorithm>
#include <cmath>

namespace inlet {
namespace {

/// The tolerance is relative, so 0 is equal to nothing else.
bool NearlyEqual(const EffectParameter<double>& a, const EffectParameter<double>& b) {
  constexpr double kTolerance = 1e-12;
  return std::abs(*a - *b) <= std::min(std::abs(*a), std::abs(*b)) * kTolerance;
}

}  // namespace

bool TxGlowEffect::IsEqual(const TxGlowEffect& other) const {
  return *color == *other.color && *radius == *other.radius;
}

bool TxEffectBase::IsEqual(const TxEffectBase& other) const {
  return *blurRadius == *other.blurRadius && *distance == *other.distance &&
         *alignment == *other.alignment && NearlyEqual(direction, other.direction) &&
         NearlyEqual(scaleX, other.scaleX) && NearlyEqual(scaleY, other.scaleY) &&
         NearlyEqual(skewX, other.skewX) && NearlyEqual(skewY, other.skewY);
}

bool TxShadowEffect::IsEqual(const TxShadowEffect& other) const {
  return *color == *other.color && TxEffectBase::IsEqual(other);
}

bool TxReflectionEffect::IsEqual(const TxReflectionEffect& other) const {
  return NearlyEqual(startAlpha, other.startAlpha) &&
         NearlyEqual(startPosition, other.startPosition) && NearlyEqual(endAlpha, other.endAlpha) &&
         NearlyEqual(endPosition, other.endPosition) &&
         NearlyEqual(fadeDirection, other.fadeDirection) && TxEffectBase::IsEqual(other);
}

}  // namespace inlet
