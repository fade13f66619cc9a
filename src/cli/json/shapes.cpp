/*
 * Writes a document's drawings as members of the JSON object that the caller has open. WriteShapes
 * walks the top-level shapes of the main layer, then those of the header and footer layer, and
 * hands each to WriteShapeMembers, which recurses through WriteChildren down the tree. The tree is
 * made of drawing::AbstractShape, so host::Shape::From is called at each level to reach what the
 * host adds, such as layout, text box and bounds. The background, the media and the ids from
 * GetExtDataShapes come after the trees.
 */
#include "cli/json/shapes.h"

#include <initializer_list>

#include "cli/json/bag.h"
#include "cli/json/drawing/part_content.h"
#include "cli/json/drawing/values.h"
#include "cli/json/values.h"
#include "cli/json/vml.h"
#include "host/document.h"
#include "host/drawing/drawing_layer.h"
#include "host/text/range.h"
#include "platform/host/properties/host_shape.h"
#include "platform/os/enum_map.h"

namespace inlet::cli {
namespace {

using enum LayoutProperty;

// WriteLayout loops over this table and asks the layout for each id, so a property without an
// entry here does not reach the output.
constexpr EnumMap<LayoutProperty, std::string_view> kLayoutNames{
    {HorizontalAlignment, "horizontalAlignment"},
    {VerticalAlignment, "verticalAlignment"},
    {HorizontalRelativeTo, "horizontalRelativeTo"},
    {HorizontalPosition, "horizontalPosition"},
    {VerticalRelativeTo, "verticalRelativeTo"},
    {VerticalPosition, "verticalPosition"},
    {HorizontalPercent, "horizontalPercent"},
    {VerticalPercent, "verticalPercent"},
    {WidthPercent, "widthPercent"},
    {WidthRelativeTo, "widthRelativeTo"},
    {HeightPercent, "heightPercent"},
    {HeightRelativeTo, "heightRelativeTo"},
    {RuleAlignment, "ruleAlignment"},
    {RuleWidthPercent, "ruleWidthPercent"},
    {WrapSide, "wrapSide"},
    {WrapType, "wrapType"},
    {AnchorLocked, "anchorLocked"},
    {AllowOverlap, "allowOverlap"},
    {DistanceTop, "distanceTop"},
    {DistanceBottom, "distanceBottom"},
    {DistanceLeft, "distanceLeft"},
    {DistanceRight, "distanceRight"},
    {ZOrder, "zOrder"},
    {BehindText, "behindText"},
    {ProductValue, "productValue"},
    {LayoutInCell, "layoutInCell"}};

// Writes a bare array without a key. Inside an object, json.Key has to come first, as in
// WriteEdges; inside an array, as for the wrap polygon, it is called alone.
void WriteNumbers(Json& json, std::initializer_list<int32_t> numbers) {
  json.Array([&] {
    for (const int32_t number : numbers) json.Integer(number);
  });
}

// Takes any type with these four fields. The order left, top, right, bottom is the only thing that
// tells the numbers apart in the output. The braces forbid narrowing, so a field wider than
// int32_t would not compile.
template <class Edges>
void WriteEdges(Json& json, std::string_view key, const Edges& edges) {
  json.Key(key);
  WriteNumbers(json, {edges.left, edges.top, edges.right, edges.bottom});
}

void WriteLayout(Json& json, const host::Layout& layout) {
  json.Object("anchor", [&] {
    json.Member("position", layout.GetRange().Get().start);
    json.Member("inline", layout.IsInline());
  });
  json.Object("layout", [&] {
    json.Member("width", layout.GetExtent().width);
    json.Member("height", layout.GetExtent().height);
    // These members lie directly in "layout", beside width and height, not in an object of their
    // own.
    for (const auto& [id, name] : kLayoutNames) json.Member(name, layout.Find(id));
    if (const auto& offset = layout.GetOffset()) {
      json.Key("offset");
      WriteNumbers(json, {offset->x, offset->y});
    }
    if (const auto& reach = layout.GetEffectExtent()) WriteEdges(json, "effectExtent", *reach);
    // Leaves only the lambda of "layout", whose object is still closed. A member added below this
    // line would be missing for each layout without a polygon.
    if (layout.GetWrapPolygon().empty()) return;
    json.Array("wrapPolygon", [&] {
      for (const WrapPoint& point : layout.GetWrapPolygon()) WriteNumbers(json, {point.x, point.y});
    });
  });
}

// The order of the tests decides when more than one holds: a picture that is also a group is a
// "picture". A shape for which isCanvas() holds but whose canvasKind() is not Canvas falls through
// to the later tests.
std::string_view NameOfKind(const host::Shape& shape) {
  if (shape.isCanvas() && shape.canvasKind() == drawing::CanvasKind::Canvas) return "canvas";
  if (shape.isPicture()) return "picture";
  if (shape.isGroup()) return "group";
  return shape.isConnector() ? "connector" : "shape";
}

/// A box of a chain may have its text only in the box at the head.
void WriteTextBox(Json& json, const host::Shape& shape) {
  const host::Range* story = shape.GetTextBox();
  // A box without a story of its own is still written when it has a neighbour in the chain. A
  // shape with neither story nor neighbour gets no "textBox".
  if (!story && !shape.GetNextBox() && !shape.GetPreviousBox()) return;
  const host::Shape* next = shape.GetNextBox();
  const TextRange text = story ? story->Get() : TextRange{};
  json.Object("textBox", [&] {
    const auto orNull = [&](std::string_view key, bool isThere, int64_t value) {
      json.Key(key);
      isThere ? json.Integer(value) : json.Null();
    };
    orNull("start", story, text.start);
    orNull("length", story, text.length);
    orNull("next", next, next ? next->shapeId() : 0);
  });
}

void WriteExtData(Json& json, const host::Shape& shape) {
  if (shape.extData().empty()) return;
  json.Objects("extData", shape.extData(), [&](const auto& entry) {
    json.Member("type", entry.first);
    json.Member("data", entry.second);
  });
}

// Declared ahead because WriteChildren and WriteShapeMembers call each other.
void WriteShapeMembers(Json& json, const host::Shape& shape);

void WriteChildren(Json& json, const drawing::AbstractShape& parent) {
  json.Objects("children", parent.children(), [&](const drawing::AbstractShape* child) {
    WriteShapeMembers(json, host::Shape::From(*child));
  });
}

// Fills an object that the caller has opened. That lets WriteShapes put "layer" in front for a
// top-level shape, while a nested shape has no "layer".
void WriteShapeMembers(Json& json, const host::Shape& shape) {
  json.Member("kind", NameOfKind(shape));
  json.Member("id", shape.shapeId());
  json.Member("sourceId", shape.sourceId());
  json.Member("downRevKey", shape.downRevKey());
  if (shape.isIdAssigned()) json.Member("idAssigned", true);
  json.Member("name", shape.GetName());
  json.Member("lineKind", shape.GetLineKind());
  WriteVmlShapeMembers(json, shape);
  if (const host::Layout* layout = shape.GetLayout()) WriteLayout(json, *layout);
  if (const std::optional<LayoutExtent>& size = shape.GetImportedSize()) {
    json.Key("importedSize");
    WriteNumbers(json, {size->width, size->height});
  }
  if (shape.GetBounds()) WriteEdges(json, "bounds", *shape.GetBounds());
  WriteTextBox(json, shape);
  WriteExtData(json, shape);
  json.Member("properties", shape.properties());
  if (const lum::NPropertyBagRef& bag = shape.GetHostProperties()) {
    json.Key("hostProperties");
    WriteValues<host_shape::Properties>(json, bag);
  }
  WritePartContent(json, shape);

  // The first child of a canvas is a group that holds the real content. Its properties go to
  // "innerGroup" and its children become the "children" of the canvas, so the group is no level of
  // its own in the output. This branch needs at least one child and a canvasBackground(), and it
  // tests isCanvas() alone, so it can also apply to a shape whose kind is not "canvas".
  if (shape.isCanvas()) {
    const drawing::AbstractShape& innerGroup = *shape.children().front();
    json.Member("background", shape.canvasBackground()->properties());
    json.Member("innerGroup", innerGroup.properties());
    WriteChildren(json, innerGroup);
  } else if (shape.isGroup() || !shape.children().empty()) {
    WriteChildren(json, shape);
  }
}

void WriteMedia(Json& json, const host::Media& media) {
  // Media without data, such as a mere link, has no type, size or hash. Where there is data, the
  // hash stands for the bytes.
  if (const std::optional<Bytes>& data = media.GetData()) {
    json.Member("contentType", media.GetContentType());
    json.Member("size", data->size());
    json.Member("sha256", Sha256Of(*data));
  }
  json.Member("link", media.GetTarget());
}

}  // namespace

void WriteShapes(Json& json, const host::Document& document) {
  const auto& drawings = document.Get<host::DrawingLayer>();
  json.Array("shapes", [&] {
    // Both layers go into one array, main first; the member "layer" tells them apart.
    for (const ShapeLayer layer : {ShapeLayer::Main, ShapeLayer::HeaderFooter}) {
      for (const drawing::AbstractShape* shape : drawings.GetLayer(layer).GetShapes()) {
        json.Object([&] {
          json.Member("layer", layer);
          WriteShapeMembers(json, host::Shape::From(*shape));
        });
      }
    }
  });
  json.Member("background", drawings.GetBackground().properties());
  json.Objects("media", drawings.GetMedia().GetAll(),
               [&](const auto& media) { WriteMedia(json, *media); });
  // Holds ids alone. They are shapeId() values, the same as the "id" of the shapes written above.
  json.Array("extDataShapes", [&] {
    for (INTxHostShape* shape : document.GetExtDataShapes()) {
      json.Integer(shape->GetDrawingShape().shapeId());
    }
  });
}

}  // namespace inlet::cli
