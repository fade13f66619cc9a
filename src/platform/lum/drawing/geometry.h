// The form of a shape: a preset with its adjust values, or paths of its own. Presets and guides
// are kept as they are stated; nothing here evaluates them.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/lum/drawing/boxed.h"

namespace inlet::drawing {

/// The shapes, then the text warps; `dml::MapPresetGeometry` and `dml::MapTextWarp` know them all.
enum class PresetShapeType : uint8_t {
  Line = 0,
  Rectangle = 4,
  FirstConnector = 95,
  LastConnector = 103,
  FirstTextWarp = 187,
  TextPlain = 227,
  Custom = 231
};

enum class GuideOperator : uint8_t {
  MultiplyDivide,
  AddSubtract,
  AddDivide,
  IfElse,
  Tan,
  Max,
  Cos,
  CosArcTan,
  Sin,
  Sqrt,
  Mod,
  Pin,
  ArcTan,
  Abs,
  SinArcTan,
  Min,
  Value = 18
};

enum class AdjustHandleKind : uint8_t { XY = 1, Polar = 4 };
enum class PathFillMode : uint8_t {
  None = 0,
  Normal = 2,
  Darken,
  DarkenLess,
  Lighten,
  LightenLess
};
enum class PathVerb : uint8_t {
  Close = 1,
  MoveTo,
  LineTo,
  ArcTo,
  QuadraticBezierTo,
  CubicBezierTo
};

/// Unset, a number, or the name of a guide.
using AdjArgument = std::variant<std::monostate, double, std::string>;

struct Guide {
  std::string name;
  GuideOperator operation = GuideOperator::MultiplyDivide;
  std::array<AdjArgument, 3> arguments;

  bool operator==(const Guide&) const = default;
};

/// The guide that a handle changes along one axis, and how far it may go.
struct HandleAxis {
  AdjArgument guide;
  AdjArgument minimum;
  AdjArgument maximum;

  bool operator==(const HandleAxis&) const = default;
};

struct AdjustHandle {
  AdjustHandleKind kind = AdjustHandleKind::XY;
  AdjArgument x;
  AdjArgument y;
  std::array<HandleAxis, 2> axes;  // x and y, or radius and angle

  bool operator==(const AdjustHandle&) const = default;
};

struct ConnectionSite {
  AdjArgument angle = 0.0;
  AdjArgument x;
  AdjArgument y;

  bool operator==(const ConnectionSite&) const = default;
};

struct TextBoxRect {
  AdjArgument left;
  AdjArgument top;
  AdjArgument right;
  AdjArgument bottom;

  bool operator==(const TextBoxRect&) const = default;
};

struct PathCommand {
  PathVerb verb = PathVerb::Close;
  /// The x and y of each point; for an arc its two radii, its start angle and its swing.
  std::vector<AdjArgument> arguments;

  bool operator==(const PathCommand&) const = default;
};

struct Path2D {
  std::optional<double> width;
  std::optional<double> height;
  std::optional<PathFillMode> fillMode;
  std::optional<bool> stroke;
  std::optional<bool> extrusionOk;
  std::vector<PathCommand> commands;

  bool operator==(const Path2D&) const = default;
};

struct CustomGeometry2D {
  std::vector<Guide> guides;
  std::vector<AdjustHandle> adjustHandles;
  std::vector<ConnectionSite> connectionSites;
  std::optional<TextBoxRect> textBoxRect;
  std::vector<Path2D> paths;

  bool operator==(const CustomGeometry2D&) const = default;
};

struct Geometry2D {
  PresetShapeType preset = PresetShapeType::Rectangle;
  std::map<std::string, double> adjustValues;
  Boxed<CustomGeometry2D> custom;

  bool operator==(const Geometry2D&) const = default;
};

}  // namespace inlet::drawing
