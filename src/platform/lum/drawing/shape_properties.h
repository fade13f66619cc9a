// Everything that describes one shape, apart from its place in a tree and in the text. A value
// that the document does not state is unset.
#pragma once

#include "platform/lum/drawing/outline.h"
#include "platform/lum/drawing/shape_effects.h"
#include "platform/lum/drawing/shape_locks.h"
#include "platform/lum/drawing/text_frame.h"
#include "platform/lum/drawing/text_path.h"
#include "platform/os/text.h"

namespace inlet::drawing {

enum class BlackWhiteMode : uint8_t {
  Color,
  Auto,
  Gray,
  LightGray,
  InverseGray,
  GrayWhite,
  BlackGray,
  BlackWhite,
  Black,
  White,
  Hidden
};

struct ShapeHyperlink {
  WStr address;
  std::optional<WStr> subAddress;
  std::optional<WStr> screenTip;
};

/// The shape, and the connection site on it, at which an end of a connector lies.
struct ConnectionInfo {
  uint32_t id = 0;
  uint32_t index = 0;
};

/// An entry of one of the theme's style lists, and the colour that its placeholder stands for.
struct StyleMatrixReference {
  uint32_t index = 0;
  std::optional<Color> color;

  bool operator==(const StyleMatrixReference&) const = default;
};

/// The index of a font reference.
enum FontCollectionIndex : uint32_t { kNoFont, kMajorFont, kMinorFont };

struct ShapeStyle {
  StyleMatrixReference lineReference;
  StyleMatrixReference fillReference;
  StyleMatrixReference effectReference;
  StyleMatrixReference fontReference;

  bool operator==(const ShapeStyle&) const = default;
};

struct ShapeProperties {
  Boxed<WStr> description;
  Boxed<WStr> title;
  Boxed<ShapeHyperlink> hyperlink;
  std::optional<bool> hidden;
  std::optional<bool> button;
  std::optional<bool> textBox;
  std::optional<bool> preferRelativeResize;
  std::optional<bool> normalEastAsianFlow;
  std::optional<BlackWhiteMode> blackWhiteMode;
  ShapeLocks locks;
  // Only connectors and groups have these, so they stand beside the shape.
  Boxed<ConnectionInfo> startConnection;
  Boxed<ConnectionInfo> endConnection;

  std::optional<Angle> rotation;
  std::optional<bool> flipHorizontal;
  std::optional<bool> flipVertical;
  std::optional<Point> offset;
  std::optional<Size> size;
  // The coordinates in which the children of a group are placed.
  Boxed<Point> childOffset;
  Boxed<Size> childExtents;

  Boxed<Geometry2D> geometry;
  Boxed<Outline> outline;
  Boxed<Fill> fill;
  Boxed<Fill> picture;
  Boxed<EffectList> effects;
  Boxed<Scene3D> scene3D;
  Boxed<Shape3D> shape3D;
  Boxed<ShapeStyle> style;
  Boxed<TextFrameProperties> textFrame;
  Boxed<TextPath> textPath;
};

}  // namespace inlet::drawing
