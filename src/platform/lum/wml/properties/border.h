// One border of a run, a paragraph, a cell, a table or a page.
#pragma once

#include "platform/lum/wml/properties/color.h"

namespace inlet::wml {

enum class BorderStyle : uint8_t {
  Nil,
  None,
  Single,
  Thick,
  Double,
  Dotted,
  Dashed,
  DotDash,
  DotDotDash,
  Triple,
  ThinThickSmallGap,
  ThickThinSmallGap,
  ThinThickThinSmallGap,
  ThinThickMediumGap,
  ThickThinMediumGap,
  ThinThickThinMediumGap,
  ThinThickLargeGap,
  ThickThinLargeGap,
  ThinThickThinLargeGap,
  Wave,
  DoubleWave,
  DashSmallGap,
  DashDotStroked,
  ThreeDEmboss,
  ThreeDEngrave,
  Outset,
  Inset,
  Art,  // any of the picture borders
};

struct Border {
  std::optional<int32_t> size;   // eighths of a point
  std::optional<int32_t> space;  // points from the text
  ColorAttributes color;
  std::optional<BorderStyle> style;
};

Border ReadBorder(const xml::Element& element);

}  // namespace inlet::wml
