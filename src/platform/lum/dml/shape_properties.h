// What a shape looks like (spPr, grpSpPr and style) as it is parsed.
#pragma once

#include "platform/lum/dml/effects.h"
#include "platform/lum/dml/geometry.h"
#include "platform/lum/dml/line.h"
#include "platform/lum/dml/three_d.h"
#include "platform/lum/drawing/shape_properties.h"

namespace inlet::dml {

struct Offset {
  int64_t x = 0;
  int64_t y = 0;
};

struct Extent {
  uint64_t cx = 0;
  uint64_t cy = 0;
};

struct Transform2D {
  std::optional<int32_t> rotation;
  std::optional<bool> flipHorizontal;
  std::optional<bool> flipVertical;
  Offset offset;
  Extent extent;
};

struct GroupTransform2D {
  std::optional<Offset> childOffset;
  std::optional<Extent> childExtent;
};

struct ShapeProperties {
  std::optional<drawing::BlackWhiteMode> blackWhiteMode;
  std::optional<Transform2D> transform;
  std::optional<GroupTransform2D> groupTransform;
  std::optional<PresetGeometry2D> presetGeometry;
  std::unique_ptr<CustomGeometry2D> customGeometry;
  std::unique_ptr<Line> line;
  std::unique_ptr<Fill> fill;
  std::unique_ptr<EffectList> effects;
  std::unique_ptr<Scene3D> scene3D;
  std::unique_ptr<Shape3D> shape3D;
};

struct StyleReference {
  uint32_t index = 0;
  DmlColor color;
};

/// The index of a font reference.
enum FontCollection : uint32_t { kNoFont, kMinorFont, kMajorFont };

struct DmlShapeStyle {
  StyleReference line;
  StyleReference fill;
  StyleReference effect;
  StyleReference font;
};

/// None for a name that is no mode.
std::optional<drawing::BlackWhiteMode> MapDmlBlackWhiteMode(std::string_view name);

/// Each reader takes the element itself, whichever namespace it is in.
Transform2D ReadTransform2D(const xml::Element& element);
ShapeProperties ReadShapeProperties(const xml::Element& element);
/// Also reads the coordinates of the children from the transform.
ShapeProperties ReadGroupShapeProperties(const xml::Element& element);
DmlShapeStyle ReadShapeStyle(const xml::Element& element);

}  // namespace inlet::dml
