// The effects of a shape (a:effectLst) as they are parsed.
#pragma once

#include "platform/lum/dml/fill.h"

namespace inlet::dml {

struct Blur {
  std::optional<uint64_t> radius;
  std::optional<bool> grow;
};

struct FillOverlay {
  drawing::BlendMode blendMode = drawing::BlendMode::Over;
  // Null when the overlay element held no fill. The unique ownership makes this struct, and those
  // that contain it, move-only.
  std::unique_ptr<Fill> fill;
};

struct Glow {
  std::optional<uint64_t> radius;
  // Can fail `DmlColor::Good` when the element held no readable colour, so check before use.
  DmlColor color;
};

/// The attributes that shadows and reflections have in common; not every kind uses them all.
struct Projection {
  std::optional<uint64_t> blurRadius;
  std::optional<uint64_t> distance;
  std::optional<int32_t> direction;
  std::optional<double> scaleX;
  std::optional<double> scaleY;
  std::optional<int32_t> skewX;
  std::optional<int32_t> skewY;
  std::optional<drawing::RectangleAlignment> alignment;
  std::optional<bool> rotateWithShape;
};

struct Shadow {
  Projection projection;
  DmlColor color;
};

struct PresetShadow {
  // Counts from 0, so 13 stands for "shdw14". It is 0 as well when the name was not recognised.
  int32_t preset = 0;
  Shadow shadow;
};

struct Reflection {
  Projection projection;
  std::optional<double> startAlpha;
  std::optional<double> endAlpha;
  std::optional<double> startPosition;
  std::optional<double> endPosition;
  std::optional<int32_t> fadeDirection;
};

// An empty optional or a null pointer means that the effect was not listed. The unique pointers
// make the list move-only.
struct EffectList {
  std::optional<Blur> blur;
  std::optional<FillOverlay> fillOverlay;
  std::optional<Glow> glow;
  std::unique_ptr<Shadow> innerShadow;
  std::unique_ptr<Shadow> outerShadow;
  std::unique_ptr<PresetShadow> presetShadow;
  std::unique_ptr<Reflection> reflection;
  // Holds 0 when a:softEdge is there without a radius.
  std::optional<uint64_t> softEdgeRadius;
};

Blur ReadBlur(const xml::Element& element);
FillOverlay ReadFillOverlay(const xml::Element& element);
EffectList ReadEffectList(const xml::Element& element);

}  // namespace inlet::dml
