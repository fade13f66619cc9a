// The background of a run, a paragraph, a cell or a table: a pattern in one colour over another.
#pragma once

#include "platform/lum/wml/properties/color.h"

namespace inlet::wml {

enum class ShadingPattern : uint8_t {
  Nil,
  Clear,
  Solid,
  HorzStripe,
  VertStripe,
  ReverseDiagStripe,
  DiagStripe,
  HorzCross,
  DiagCross,
  ThinHorzStripe,
  ThinVertStripe,
  ThinReverseDiagStripe,
  ThinDiagStripe,
  ThinHorzCross,
  ThinDiagCross,
  Pct5,
  Pct10,
  Pct12,
  Pct15,
  Pct20,
  Pct25,
  Pct30,
  Pct35,
  Pct37,
  Pct40,
  Pct45,
  Pct50,
  Pct55,
  Pct60,
  Pct62,
  Pct65,
  Pct70,
  Pct75,
  Pct80,
  Pct85,
  Pct87,
  Pct90,
  Pct95,
};

struct Shading {
  ColorAttributes color;  // of the pattern
  ColorAttributes fill;
  std::optional<ShadingPattern> pattern;
};

Shading ReadShading(const xml::Element& element);

}  // namespace inlet::wml
