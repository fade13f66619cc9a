// The measures of the drawing model. Lengths are EMU, percentages are fractions (1.0 is 100%),
// and angles count 60000ths of a degree.
#pragma once

#include <cstdint>

namespace inlet::drawing {

inline constexpr int32_t kDegree = 60000;
inline constexpr int32_t kFullTurn = 360 * kDegree;

/// Keeps its sign and its whole turns.
struct Angle {
  int32_t value = 0;

  bool operator==(const Angle&) const = default;
};

/// Wraps into one turn.
class PositiveFixedAngle {
 public:
  constexpr PositiveFixedAngle() = default;
  constexpr explicit PositiveFixedAngle(int32_t value)
      : m_value((value % kFullTurn + kFullTurn) % kFullTurn) {}

  constexpr int32_t Value() const { return m_value; }
  bool operator==(const PositiveFixedAngle&) const = default;

 private:
  int32_t m_value = 0;
};

struct Point {
  double x = 0;
  double y = 0;

  bool operator==(const Point&) const = default;
};

struct Size {
  double width = 0;
  double height = 0;

  bool operator==(const Size&) const = default;
};

/// How far each side lies inside the same side of a box, as a fraction of the box.
struct RelativeRectangle {
  double left = 0;
  double top = 0;
  double right = 0;
  double bottom = 0;

  bool operator==(const RelativeRectangle&) const = default;
};

enum class RectangleAlignment : uint8_t {
  TopLeft,
  Top,
  TopRight,
  Left,
  Center,
  Right,
  BottomLeft,
  Bottom,
  BottomRight,
  None  // only in the effects of text
};

}  // namespace inlet::drawing
