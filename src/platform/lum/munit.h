// A length as VML writes it: a number with its unit.
#pragma once

#include <cstdint>

namespace inlet::lum {

enum class LengthUnit : int32_t {
  None = -1,   // the length has no value
  Number = 0,  // screen pixels, where a length is meant
  Relative = 1,
  Centimetre = 2,
  Millimetre = 3,
  Inch = 4,
  Point = 5,
  Pica = 6,
  PicaAlternate = 7,
  Percent = 8,
  Twip = 9,
  Emu = 10,
  Fixed1616 = 11,
  LogicalPixel = 12,
};

struct MUnit {
  double value = 0;
  LengthUnit unit = LengthUnit::None;

  bool operator==(const MUnit&) const = default;
};

}  // namespace inlet::lum
