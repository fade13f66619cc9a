// Preset and custom geometry as it is parsed.
#pragma once

#include "platform/lum/drawing/geometry.h"

namespace inlet::xml {
class Element;
}

namespace inlet::dml {

/// Not given, a number, or the name of a guide.
using AdjustCoord = std::variant<std::monostate, int64_t, std::string>;

struct AdjustPoint {
  AdjustCoord x;
  AdjustCoord y;
};

struct GeomGuide {
  std::string name;
  drawing::GuideOperator operation = drawing::GuideOperator::MultiplyDivide;
  std::array<AdjustCoord, 3> arguments;
};
using GeomGuides = std::vector<GeomGuide>;

/// A preset shape or a text warp.
struct PresetGeometry2D {
  drawing::PresetShapeType preset = drawing::PresetShapeType::Rectangle;
  GeomGuides adjustValues;
};

struct HandleAxis {
  AdjustCoord guide;
  AdjustCoord minimum;
  AdjustCoord maximum;
};

struct AdjustHandle {
  drawing::AdjustHandleKind kind;
  AdjustPoint position;
  std::array<HandleAxis, 2> axes;
};

struct ConnectionSite {
  AdjustCoord angle;
  AdjustPoint position;
};

struct TextRect {
  AdjustCoord left, top, right, bottom;
};

struct PathCommand {
  drawing::PathVerb verb;
  std::vector<AdjustCoord> coordinates;  // always as many as the verb takes
};

struct Path {
  std::optional<int64_t> width;
  std::optional<int64_t> height;
  std::optional<drawing::PathFillMode> fill;
  std::optional<bool> stroke;
  std::optional<bool> extrusionOk;
  std::vector<PathCommand> commands;
};

struct CustomGeometry2D {
  GeomGuides adjustValues;
  GeomGuides guides;
  std::vector<AdjustHandle> handles;
  std::vector<ConnectionSite> connectionSites;
  std::optional<TextRect> textRect;
  std::vector<Path> paths;
};

PresetGeometry2D ReadPresetGeometry(const xml::Element& element);
PresetGeometry2D ReadTextWarp(const xml::Element& element);
CustomGeometry2D ReadCustomGeometry(const xml::Element& element);

}  // namespace inlet::dml
