// Geometry and 3-D.

#include "cli/json/drawing/values.h"
#include "platform/os/overloaded.h"

namespace inlet::cli {

using namespace drawing;

/// A number, the name of a guide, or null.
static void Write(Json& json, const AdjArgument& argument) {
  const Overloaded write{[&](std::monostate) { json.Null(); },
                         [&](double number) { json.Number(number); },
                         [&](const std::string& name) { json.String(name); }};
  std::visit(write, argument);
}

static void Write(Json& json, const Guide& guide) {
  json.Object([&] {
    json.Member("name", std::string_view(guide.name));
    json.Member("operator", guide.operation);
    json.Member("arguments", std::span<const AdjArgument>(guide.arguments));
  });
}

static void Write(Json& json, const HandleAxis& axis) {
  json.Object([&] {
    json.Member("guide", axis.guide);
    json.Member("minimum", axis.minimum);
    json.Member("maximum", axis.maximum);
  });
}

static void Write(Json& json, const AdjustHandle& handle) {
  json.Object([&] {
    json.Member("kind", handle.kind);
    json.Member("x", handle.x);
    json.Member("y", handle.y);
    json.Member("axes", std::span<const HandleAxis>(handle.axes));
  });
}

static void Write(Json& json, const ConnectionSite& site) {
  json.Object([&] {
    json.Member("angle", site.angle);
    json.Member("x", site.x);
    json.Member("y", site.y);
  });
}

static void Write(Json& json, const TextBoxRect& rect) {
  json.Object([&] {
    json.Member("left", rect.left);
    json.Member("top", rect.top);
    json.Member("right", rect.right);
    json.Member("bottom", rect.bottom);
  });
}

static void Write(Json& json, const PathCommand& command) {
  json.Object([&] {
    json.Member("verb", command.verb);
    WriteIfAny(json, "arguments", command.arguments);
  });
}

static void Write(Json& json, const Path2D& path) {
  json.Object([&] {
    json.Member("width", path.width);
    json.Member("height", path.height);
    json.Member("fillMode", path.fillMode);
    json.Member("stroke", path.stroke);
    json.Member("extrusionOk", path.extrusionOk);
    json.Member("commands", path.commands);
  });
}

static void WriteCustomGeometry(Json& json, const CustomGeometry2D& custom) {
  WriteIfAny(json, "guides", custom.guides);
  WriteIfAny(json, "adjustHandles", custom.adjustHandles);
  WriteIfAny(json, "connectionSites", custom.connectionSites);
  json.Member("textBoxRect", custom.textBoxRect);
  WriteIfAny(json, "paths", custom.paths);
}

void Write(Json& json, const Geometry2D& geometry) {
  json.Object([&] {
    json.Member("preset", geometry.preset);
    if (!geometry.adjustValues.empty()) {
      json.Object("adjustValues", [&] {
        for (const auto& [name, value] : geometry.adjustValues) json.Member(name, value);
      });
    }
    if (geometry.custom) WriteCustomGeometry(json, *geometry.custom);
  });
}

static void Write(Json& json, const Rotation& rotation) {
  json.Object([&] {
    json.Member("latitude", rotation.latitude);
    json.Member("longitude", rotation.longitude);
    json.Member("revolution", rotation.revolution);
  });
}

static void Write(Json& json, const BackdropPlane& plane) {
  json.Object([&] {
    json.Member("anchor", std::span<const double>(plane.anchor));
    json.Member("normal", std::span<const double>(plane.normal));
    json.Member("up", std::span<const double>(plane.up));
  });
}

void Write(Json& json, const Scene3D& scene) {
  json.Object([&] {
    json.Member("cameraType", scene.cameraType);
    json.Member("fieldOfView", scene.fieldOfView);
    json.Member("cameraZoom", scene.cameraZoom);
    json.Member("cameraRotation", scene.cameraRotation);
    json.Member("lightType", scene.lightType);
    json.Member("lightDirection", scene.lightDirection);
    json.Member("lightRotation", scene.lightRotation);
    json.Member("backdropPlane", scene.backdropPlane);
  });
}

static void Write(Json& json, const Bevel& bevel) {
  json.Object([&] {
    json.Member("width", bevel.width);
    json.Member("height", bevel.height);
    json.Member("type", bevel.type);
  });
}

void Write(Json& json, const Shape3D& shape) {
  json.Object([&] {
    json.Member("contourWidth", shape.contourWidth);
    json.Member("extrusionHeight", shape.extrusionHeight);
    json.Member("depth", shape.shapeDepth);
    json.Member("material", shape.material);
    json.Member("topBevel", shape.topBevel);
    json.Member("bottomBevel", shape.bottomBevel);
    json.Member("contourColor", shape.contourColor);
    json.Member("extrusionColor", shape.extrusionColor);
  });
}

}  // namespace inlet::cli
