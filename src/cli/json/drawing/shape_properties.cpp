// All that is set on one shape.

#include "cli/json/drawing/values.h"
#include "platform/os/enum_map.h"

namespace inlet::cli {

using namespace drawing;

constexpr NameMap<ShapeLock> kLocks{{"noGroup", ShapeLock::NoGroup},
                                    {"noSelect", ShapeLock::NoSelect},
                                    {"noRotate", ShapeLock::NoRotate},
                                    {"noChangeAspect", ShapeLock::NoChangeAspect},
                                    {"noMove", ShapeLock::NoMove},
                                    {"noResize", ShapeLock::NoResize},
                                    {"noEditPoints", ShapeLock::NoEditPoints},
                                    {"noAdjustHandles", ShapeLock::NoAdjustHandles},
                                    {"noChangeArrowheads", ShapeLock::NoChangeArrowheads},
                                    {"noChangeShapeType", ShapeLock::NoChangeShapeType},
                                    {"noTextEdit", ShapeLock::NoTextEdit},
                                    {"noCrop", ShapeLock::NoCrop},
                                    {"noDrilldown", ShapeLock::NoDrilldown}};

static void Write(Json& json, const ShapeLocks& locks) {
  json.Object([&] {
    for (const auto& [name, lock] : kLocks) json.Member(name, locks.lock(lock));
  });
}

static void Write(Json& json, const Point& point) {
  json.Object([&] {
    json.Member("x", point.x);
    json.Member("y", point.y);
  });
}

static void Write(Json& json, const Size& size) {
  json.Object([&] {
    json.Member("width", size.width);
    json.Member("height", size.height);
  });
}

static void Write(Json& json, const ShapeHyperlink& link) {
  json.Object([&] {
    json.Member("address", link.address);
    json.Member("subAddress", link.subAddress);
    json.Member("screenTip", link.screenTip);
  });
}

static void Write(Json& json, const ConnectionInfo& connection) {
  json.Object([&] {
    json.Member("id", connection.id);
    json.Member("index", connection.index);
  });
}

static void Write(Json& json, const StyleMatrixReference& reference) {
  json.Object([&] {
    json.Member("index", reference.index);
    json.Member("color", reference.color);
  });
}

static void Write(Json& json, const ShapeStyle& style) {
  json.Object([&] {
    json.Member("line", style.lineReference);
    json.Member("fill", style.fillReference);
    json.Member("effect", style.effectReference);
    json.Member("font", style.fontReference);
  });
}

static void Write(Json& json, const TextInsets& insets) {
  json.Object([&] {
    json.Member("left", insets.left);
    json.Member("right", insets.right);
    json.Member("top", insets.top);
    json.Member("bottom", insets.bottom);
  });
}

static void Write(Json& json, const TextFrameProperties& frame) {
  json.Object([&] {
    json.Member("rotation", frame.rotation);
    json.Member("vertical", frame.vertical);
    json.Member("insets", frame.insets);
    json.Member("anchor", frame.anchor);
    json.Member("verticalOverflow", frame.verticalOverflow);
    json.Member("horizontalOverflow", frame.horizontalOverflow);
    json.Member("wrap", frame.wrap);
    json.Member("columnCount", frame.columnCount);
    json.Member("columnSpacing", frame.columnSpacing);
    json.Member("spaceFirstAndLastParagraph", frame.spaceFirstAndLastParagraph);
    json.Member("rightToLeftColumns", frame.rightToLeftColumns);
    json.Member("fromWordArt", frame.fromWordArt);
    json.Member("anchorCenter", frame.anchorCenter);
    json.Member("forceAntiAlias", frame.forceAntiAlias);
    json.Member("upright", frame.upright);
    json.Member("compatibleLineSpacing", frame.compatibleLineSpacing);
    json.Member("autofit", frame.autofit);
    json.Member("fontScale", frame.fontScale);
    json.Member("lineSpacingReduction", frame.lineSpacingReduction);
    json.Member("flatText", frame.flatText);
    json.Member("flatTextZ", frame.flatTextZ);
    json.Member("productFlag", frame.productFlag);
    WriteIfSet(json, "textWarp", frame.textWarp);
    WriteIfSet(json, "scene3D", frame.scene3D);
    WriteIfSet(json, "shape3D", frame.shape3D);
  });
}

static void Write(Json& json, const TextPath& path) {
  json.Object([&] {
    json.Member("text", path.text);
    json.Member("font", path.font);
    json.Member("size", path.size);
    if (path.bold) json.Member("bold", true);
    if (path.italic) json.Member("italic", true);
    json.Member("fitShape", path.fitShape);
    json.Member("fitPath", path.fitPath);
    json.Member("trim", path.trim);
  });
}

static void WriteNonVisual(Json& json, const ShapeProperties& shape) {
  WriteIfSet(json, "description", shape.description);
  WriteIfSet(json, "title", shape.title);
  WriteIfSet(json, "hyperlink", shape.hyperlink);
  json.Member("hidden", shape.hidden);
  json.Member("button", shape.button);
  json.Member("textBox", shape.textBox);
  json.Member("preferRelativeResize", shape.preferRelativeResize);
  json.Member("normalEastAsianFlow", shape.normalEastAsianFlow);
  if (!shape.locks.isEmpty()) json.Member("locks", shape.locks);
  WriteIfSet(json, "startConnection", shape.startConnection);
  WriteIfSet(json, "endConnection", shape.endConnection);
}

static void WriteShapeProperties(Json& json, const ShapeProperties& shape) {
  WriteNonVisual(json, shape);
  json.Member("blackWhiteMode", shape.blackWhiteMode);
  json.Member("rotation", shape.rotation);
  json.Member("flipHorizontal", shape.flipHorizontal);
  json.Member("flipVertical", shape.flipVertical);
  json.Member("offset", shape.offset);
  json.Member("size", shape.size);
  WriteIfSet(json, "childOffset", shape.childOffset);
  WriteIfSet(json, "childExtents", shape.childExtents);
  WriteIfSet(json, "geometry", shape.geometry);
  WriteIfSet(json, "outline", shape.outline);
  WriteIfSet(json, "fill", shape.fill);
  WriteIfSet(json, "picture", shape.picture);
  WriteIfSet(json, "effects", shape.effects);
  WriteIfSet(json, "scene3D", shape.scene3D);
  WriteIfSet(json, "shape3D", shape.shape3D);
  WriteIfSet(json, "style", shape.style);
  WriteIfSet(json, "textFrame", shape.textFrame);
  WriteIfSet(json, "textPath", shape.textPath);
}

void Write(Json& json, const ShapeProperties& shape) {
  json.Object([&] { WriteShapeProperties(json, shape); });
}

}  // namespace inlet::cli
