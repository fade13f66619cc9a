// The depth of a shape or a text, and the scene in which it is seen.
#pragma once

#include <array>
#include <optional>

#include "platform/lum/drawing/color.h"

namespace inlet::drawing {

// These count the names of the file format in its own order; dml/presets.h knows them all.
enum class PresetCameraType : uint8_t { OrthographicFront = 18 };
enum class LightRigType : uint8_t { ThreePoint = 12 };
// Unlike RectangleAlignment there is no centre, so the two enums part after Left: Right is 4 here
// and 5 there. Don't cast one to the other.
enum class LightRigDirection : uint8_t {
  TopLeft,
  Top,
  TopRight,
  Left,
  Right,
  BottomLeft,
  Bottom,
  BottomRight
};

enum class BevelType : uint8_t {
  Angle,
  ArtDeco,
  Circle,
  Convex,
  CoolSlant,
  Cross,
  Divot,
  HardEdge,
  RelaxedInset,
  Riblet,
  Slope,
  SoftRound
};

// None comes last, at 15, so a zero-initialised value is Clear and not None.
enum class PresetMaterialType : uint8_t {
  Clear,
  DarkEdge,
  Flat,
  LegacyMatte,
  LegacyMetal,
  LegacyPlastic,
  LegacyWireframe,
  Matte,
  Metal,
  Plastic,
  Powder,
  SoftEdge,
  SoftMetal,
  TranslucentPowder,
  WarmMatte,
  None
};

// Each angle wraps into one turn, so -5400000 is stored as 16200000 and the two compare equal.
struct Rotation {
  PositiveFixedAngle latitude;
  PositiveFixedAngle longitude;
  PositiveFixedAngle revolution;

  bool operator==(const Rotation&) const = default;
};

struct BackdropPlane {
  using Vector = std::array<double, 3>;

  Vector anchor{};
  Vector normal{};
  Vector up{};

  bool operator==(const BackdropPlane&) const = default;
};

struct Scene3D {
  std::optional<PresetCameraType> cameraType;
  std::optional<PositiveFixedAngle> fieldOfView;
  std::optional<double> cameraZoom;
  std::optional<Rotation> cameraRotation;
  std::optional<LightRigType> lightType;
  std::optional<LightRigDirection> lightDirection;
  std::optional<Rotation> lightRotation;
  std::optional<BackdropPlane> backdropPlane;

  // True only while no member is set. A stated value counts even if it is zero: a cameraZoom of
  // 0.0 makes the scene non-null.
  bool isNull() const { return *this == Scene3D{}; }
  bool operator==(const Scene3D&) const = default;
};

// A default bevel is a real one, a circle six points wide and high; having no bevel is expressed
// by leaving the optional in Shape3D empty.
struct Bevel {
  // In EMU, at 12700 to the point: 6 * 12700 = 76200.
  static constexpr double kSixPoints = 76200;

  double width = kSixPoints;
  double height = kSixPoints;
  BevelType type = BevelType::Circle;

  bool operator==(const Bevel&) const = default;
};

struct Shape3D {
  std::optional<double> contourWidth;
  std::optional<double> extrusionHeight;
  std::optional<double> shapeDepth;
  std::optional<PresetMaterialType> material;
  std::optional<Bevel> topBevel;
  std::optional<Bevel> bottomBevel;
  std::optional<Color> contourColor;
  std::optional<Color> extrusionColor;

  bool isNull() const { return *this == Shape3D{}; }
  bool operator==(const Shape3D&) const = default;
};

}  // namespace inlet::drawing
