/*
 * Converts parsed preset and custom geometry to the model's Geometry2D. Preset shapes and text
 * warps keep their type and take a number for each adjust value, but they differ in which guides
 * count as a number. Custom geometry is copied piece by piece: guides, handles, connection sites,
 * text rectangle and paths. Coordinates that name a guide stay names, as no formula is evaluated
 * here.
 */
#include "drawing/convert/geometry.h"

namespace inlet {
namespace {

using drawing::AdjArgument;
using drawing::Geometry2D;

// A coordinate holds a number, a guide name or nothing; the fallback is for the last case.
AdjArgument ConvertAdjustCoord(const dml::AdjustCoord& source, AdjArgument fallback = {}) {
  if (const auto* number = std::get_if<int64_t>(&source)) return static_cast<double>(*number);
  if (const auto* name = std::get_if<std::string>(&source)) return *name;
  return fallback;
}

// A first argument that is a name or is missing counts as 0.
double FirstNumber(const dml::GeomGuide& guide) {
  const auto* number = std::get_if<int64_t>(&guide.arguments.front());
  return number ? static_cast<double>(*number) : 0;
}

// A plain value of 5000 gives 5000. A formula that starts with 5000 gives 0 here, where
// FirstNumber would still return 5000.
double PlainValue(const dml::GeomGuide& guide) {
  return guide.operation == drawing::GuideOperator::Value ? FirstNumber(guide) : 0;
}

// The caller picks how a guide becomes a number through valueOf. If a name occurs twice, the later
// guide wins.
void ApplyDmlAdjustValues(const dml::GeomGuides& guides, double (*valueOf)(const dml::GeomGuide&),
                          Geometry2D& target) {
  for (const dml::GeomGuide& guide : guides) target.adjustValues[guide.name] = valueOf(guide);
}

void AppendGuides(const dml::GeomGuides& guides, std::vector<drawing::Guide>& target) {
  for (const dml::GeomGuide& guide : guides) {
    // The binding needs exactly three arguments for each guide; those that a formula does not use
    // are converted as empty.
    const auto& [x, y, z] = guide.arguments;
    target.push_back({guide.name,
                      guide.operation,
                      {ConvertAdjustCoord(x), ConvertAdjustCoord(y), ConvertAdjustCoord(z)}});
  }
}

drawing::HandleAxis ConvertAxis(const dml::HandleAxis& axis) {
  return {ConvertAdjustCoord(axis.guide), ConvertAdjustCoord(axis.minimum),
          ConvertAdjustCoord(axis.maximum)};
}

// Both axes are converted whatever the kind of handle; limits that are not stated become default
// arguments.
drawing::AdjustHandle ConvertHandle(const dml::AdjustHandle& handle) {
  return {handle.kind,
          ConvertAdjustCoord(handle.position.x),
          ConvertAdjustCoord(handle.position.y),
          {ConvertAxis(handle.axes[0]), ConvertAxis(handle.axes[1])}};
}

drawing::ConnectionSite ConvertSite(const dml::ConnectionSite& site) {
  // A missing angle becomes the number 0, while a missing position stays a default argument.
  return {ConvertAdjustCoord(site.angle, 0.0), ConvertAdjustCoord(site.position.x),
          ConvertAdjustCoord(site.position.y)};
}

drawing::TextBoxRect ConvertTextRect(const dml::TextRect& rect) {
  return {ConvertAdjustCoord(rect.left), ConvertAdjustCoord(rect.top),
          ConvertAdjustCoord(rect.right), ConvertAdjustCoord(rect.bottom)};
}

// Coordinates stay in the path's own width and height, without scaling. Their number is not
// checked against the verb.
drawing::Path2D ConvertPath(const dml::Path& source) {
  drawing::Path2D path{source.width, source.height, source.fill, source.stroke, source.extrusionOk};
  path.commands.reserve(source.commands.size());
  for (const dml::PathCommand& command : source.commands) {
    std::vector<AdjArgument> arguments;
    arguments.reserve(command.coordinates.size());
    for (const dml::AdjustCoord& coordinate : command.coordinates) {
      arguments.push_back(ConvertAdjustCoord(coordinate));
    }
    path.commands.push_back({command.verb, std::move(arguments)});
  }
  return path;
}

}  // namespace

// Takes the first number of each guide without looking at its operation, unlike ConvertTextWarp.
Geometry2D ConvertPresetGeometry(const dml::PresetGeometry2D& source) {
  Geometry2D geometry{source.preset};
  ApplyDmlAdjustValues(source.adjustValues, FirstNumber, geometry);
  return geometry;
}

Geometry2D ConvertTextWarp(const dml::PresetGeometry2D& source) {
  Geometry2D geometry{source.preset};
  ApplyDmlAdjustValues(source.adjustValues, PlainValue, geometry);
  return geometry;
}

Geometry2D ConvertCustomGeometry(const dml::CustomGeometry2D& source) {
  Geometry2D geometry{drawing::PresetShapeType::Custom};
  drawing::CustomGeometry2D& custom = geometry.custom.Edit();
  // Adjust values go in ahead of the other guides because a DrawingML formula may use names that
  // were defined before it. Swapping these two calls would put such names after their use.
  AppendGuides(source.adjustValues, custom.guides);
  AppendGuides(source.guides, custom.guides);
  for (const auto& handle : source.handles) custom.adjustHandles.push_back(ConvertHandle(handle));
  for (const auto& site : source.connectionSites) {
    custom.connectionSites.push_back(ConvertSite(site));
  }
  if (source.textRect) custom.textBoxRect = ConvertTextRect(*source.textRect);
  for (const auto& path : source.paths) custom.paths.push_back(ConvertPath(path));
  return geometry;
}

}  // namespace inlet
