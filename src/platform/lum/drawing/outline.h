// The line around a shape or around the letters of a text.
#pragma once

#include "platform/lum/drawing/fill.h"

namespace inlet::drawing {

enum class LineCap : uint8_t { Flat, Round, Square };
enum class CompoundLine : uint8_t { Single, Double, ThickThin, ThinThick, Triple };
enum class PenAlignment : uint8_t { Center, Inset };
enum class LineJoinType : uint8_t { Miter, Bevel, Round };
enum class LineEndType : uint8_t { None, Triangle, Stealth, Diamond, Oval, Arrow };
enum class LineEndSize : uint8_t { Small, Medium, Large };

enum class LineDashType : uint8_t {
  Solid,
  Dot,
  Dash,
  LargeDash,
  DashDot,
  LargeDashDot,
  LargeDashDotDot,
  SystemDash,
  SystemDot,
  SystemDashDot,
  SystemDashDotDot,
  Unknown  // only in the outlines of text
};

struct LineEnd {
  std::optional<LineEndType> type;
  std::optional<LineEndSize> width;
  std::optional<LineEndSize> length;

  bool operator==(const LineEnd&) const = default;
};

struct Outline {
  std::optional<double> width;
  std::optional<LineCap> endingCap;
  std::optional<CompoundLine> compoundLine;
  std::optional<PenAlignment> alignment;
  std::optional<LineDashType> dashType;
  std::optional<LineJoinType> joinType;
  LineEnd headEnd;
  LineEnd tailEnd;
  std::optional<double> miterLimit;
  /// Dash, space, dash, space and so on, in widths of the line.
  std::optional<std::vector<double>> customDash;
  Boxed<Fill> fill;

  bool operator==(const Outline&) const = default;
};

}  // namespace inlet::drawing
