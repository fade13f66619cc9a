// The effects that a run's bag holds: a glow, a shadow and a reflection of the text's own kind, and
// the drawing model's fill, outline, depth and scene. Lengths are EMU, angles 60000ths of a degree.
#pragma once

#include <cstdint>
#include <utility>

#include "platform/lum/drawing/outline.h"
#include "platform/lum/drawing/three_d.h"
#include "platform/lum/value_atom.h"

namespace inlet {

/// A parameter of an effect, which has a default until it is set.
template <class T>
class EffectParameter {
 public:
  explicit EffectParameter(T initial = {}) : m_value(std::move(initial)) {}

  EffectParameter& operator=(T value) {
    m_value = std::move(value);
    m_isSet = true;
    return *this;
  }

  const T& operator*() const { return m_value; }
  bool IsSet() const { return m_isSet; }
  bool operator==(const EffectParameter&) const = default;

 private:
  T m_value;
  bool m_isSet = false;
};

// `IsEqual` says whether two effects look the same: unlike `==`, it does not tell a default from
// the same value set, and it allows for rounding.

struct TxGlowEffect {
  EffectParameter<drawing::Color> color;
  EffectParameter<int32_t> radius;

  bool IsEqual(const TxGlowEffect& other) const;
  bool operator==(const TxGlowEffect&) const = default;
};

/// Where the copy of the text that makes its shadow or reflection lies, and how it is distorted.
struct TxEffectBase {
  EffectParameter<int32_t> blurRadius;
  EffectParameter<int32_t> distance;
  EffectParameter<double> direction;
  EffectParameter<double> scaleX{1.0};
  EffectParameter<double> scaleY{1.0};
  EffectParameter<double> skewX;
  EffectParameter<double> skewY;
  EffectParameter<drawing::RectangleAlignment> alignment{drawing::RectangleAlignment::Bottom};

  bool IsEqual(const TxEffectBase& other) const;
  bool operator==(const TxEffectBase&) const = default;
};

struct TxShadowEffect : TxEffectBase {
  EffectParameter<drawing::Color> color;

  bool IsEqual(const TxShadowEffect& other) const;
  bool operator==(const TxShadowEffect&) const = default;
};

struct TxReflectionEffect : TxEffectBase {
  EffectParameter<double> startAlpha{1.0};
  EffectParameter<double> startPosition;
  EffectParameter<double> endAlpha;
  EffectParameter<double> endPosition{1.0};
  EffectParameter<double> fadeDirection{90.0 * drawing::kDegree};

  bool IsEqual(const TxReflectionEffect& other) const;
  bool operator==(const TxReflectionEffect&) const = default;
};

}  // namespace inlet
