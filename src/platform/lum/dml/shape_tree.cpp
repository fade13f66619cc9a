#include "platform/lum/dml/shape_tree.h"

#include "platform/lum/wml/content_reader.h"
#include "platform/lum/xml/alternate_content.h"
#include "platform/lum/xml/element.h"
#include "platform/os/saturate.h"

namespace inlet::dml {
namespace {

using enum xml::Token;

// The same elements recur in half a dozen namespaces, and Strict files move them to yet another.
// So within a graphic they go by their local names.

constexpr NameMap<ShapeKind> kShapeKinds{{"pic", ShapeKind::Picture},
                                         {"wsp", ShapeKind::Shape},
                                         {"sp", ShapeKind::Shape},
                                         {"cxnSp", ShapeKind::Connection},
                                         {"grpSp", ShapeKind::NestedGroup},
                                         {"wgp", ShapeKind::FrameGroup},
                                         {"wpc", ShapeKind::Canvas},
                                         {"lockedCanvas", ShapeKind::FrameGroup},
                                         {"graphicFrame", ShapeKind::GraphicFrame},
                                         {"contentPart", ShapeKind::ContentPart}};

WStr Id(const xml::Element& element, xml::Token attribute) {
  return element.String(attribute).value_or(WStr());
}

bool Is(const xml::Element& element, std::string_view localName) {
  return element.GetName().localName == localName;
}

/// nvSpPr, nvPicPr, txSp and the like only gather properties that others have as children.
bool IsWrapper(const xml::Element& element) {
  return element.GetName().localName.starts_with("nv") || Is(element, "txSp");
}

std::unique_ptr<DmlShape> ReadShape(const xml::Element& element, const lum::Part& part,
                                    bool isChild);

std::unique_ptr<WpsDmlTextBox> ReadTextBox(const xml::Element& element, const lum::Part& part) {
  auto box = std::make_unique<WpsDmlTextBox>();
  box->isLinked = Is(element, "linkedTxbx");
  const auto number = [&](xml::Token attribute) -> std::optional<uint32_t> {
    const std::optional<int64_t> value = element.Int64(attribute);
    return value ? std::optional(Saturate<uint32_t>(*value)) : std::nullopt;
  };
  box->chainId = number(at_id);
  box->sequence = number(at_seq);
  for (const xml::Element& child : element) {
    if (Is(child, "txbxContent")) box->contents = wml::ReadContents(child, part);
  }
  return box;
}

void ReadChild(const xml::Element& child, const lum::Part& part, NormalShape& shape) {
  if (Is(child, "cNvSpPr")) {
    shape.nvShapePr = ReadNvShapeDrawingPr(child);
  } else if (Is(child, "cNvCnPr") || Is(child, "cNvCxnSpPr")) {
    shape.nvCxnShapePr = ReadNvCxnShapeDrawingPr(child);
  } else if (Is(child, "style")) {
    shape.style = std::make_unique<DmlShapeStyle>(ReadShapeStyle(child));
  } else if (Is(child, "bodyPr")) {
    shape.bodyPr = std::make_unique<TextBodyPr>(ReadTextBodyPr(child));
  } else if (shape.textBox || shape.textBody) {
    return;  // a shape has one text, the first that it names
  } else if (Is(child, "txbx") || Is(child, "linkedTxbx")) {
    shape.textBox = ReadTextBox(child, part);
  } else if (Is(child, "txBody")) {
    shape.textBody = std::make_unique<TextBody>(ReadTextBody(child, part));
    if (const xml::Element* bodyPr = child.Child(a_bodyPr)) ReadChild(*bodyPr, part, shape);
  }
}

void ReadChild(const xml::Element& child, const lum::Part& /*part*/, DmlPicture& picture) {
  if (Is(child, "cNvPicPr")) picture.nvPicturePr = ReadNvPictureDrawingPr(child);
  if (Is(child, "blipFill")) picture.blipFill = ReadBlipFill(child);
}

void ReadChild(const xml::Element& child, const lum::Part& part, DmlGroupShape& group) {
  if (Is(child, "cNvGrpSpPr")) {
    group.nvGroupPr = ReadNvGroupShapeDrawingPr(child);
  } else if (Is(child, "grpSpPr")) {
    group.spPr = ReadGroupShapeProperties(child);
  } else if (auto shape = ReadShape(child, part, true)) {
    group.children.push_back(std::move(shape));
  }
}

void ReadChild(const xml::Element& child, const lum::Part& part, DmlCanvas& canvas) {
  if (Is(child, "bg")) {
    canvas.background = ReadShapeProperties(child);
  } else if (Is(child, "whole")) {
    canvas.whole = ReadShapeProperties(child);
  } else {
    ReadChild(child, part, static_cast<DmlGroupShape&>(canvas));
  }
}

void ReadChild(const xml::Element& child, const lum::Part& /*part*/, DmlShape& shape) {
  if (Is(child, "xfrm")) shape.spPr.transform = ReadTransform2D(child);
}

void ReadChild(const xml::Element& child, const lum::Part& part, GraphicFrame& frame) {
  if (Is(child, "cNvFrPr") || Is(child, "cNvGraphicFramePr")) {
    frame.nvFramePr = ReadNvGraphicFrameDrawingPr(child);
  } else if (child.GetToken() == a_graphic) {
    frame.graphic = ReadGraphic(child, part);
  } else {
    ReadChild(child, part, static_cast<DmlShape&>(frame));
  }
}

template <class Model>
void ReadChildren(const xml::Element& element, const lum::Part& part, Model& shape) {
  xml::ForEachChosenChild(element, part, [&](const xml::Element& child) {
    if (IsWrapper(child)) {
      ReadChildren(child, part, shape);
    } else if (Is(child, "cNvPr")) {
      shape.nvDrawingPr = ReadNvDrawingPr(child, part);
    } else if (Is(child, "spPr")) {
      shape.spPr = ReadShapeProperties(child);
    } else {
      ReadChild(child, part, shape);
    }
  });
}

template <class Model, class... Kind>
std::unique_ptr<Model> Read(const xml::Element& element, const lum::Part& part, Kind... kind) {
  auto shape = std::make_unique<Model>(kind...);
  ReadChildren(element, part, *shape);
  return shape;
}

std::unique_ptr<DmlShape> ReadNormalShape(const xml::Element& element, const lum::Part& part,
                                          ShapeKind kind) {
  auto shape = Read<NormalShape>(element, part, kind);
  shape->normalEastAsianFlow = element.Bool(at_normalEastAsianFlow).value_or(false);
  return shape;
}

std::unique_ptr<DmlShape> ReadContentPart(const xml::Element& element, const lum::Part& part) {
  auto shape = Read<DmlShape>(element, part, ShapeKind::ContentPart);
  const auto mode =
      element.Value(w14_bwMode) ? element.Value(w14_bwMode) : element.Value(at_bwMode);
  if (mode) shape->spPr.blackWhiteMode = MapDmlBlackWhiteMode(*mode);
  shape->partId = Id(element, r_id);
  return shape;
}

std::unique_ptr<DmlShape> ReadShapeOfKind(const xml::Element& element, const lum::Part& part,
                                          ShapeKind kind) {
  switch (kind) {
    case ShapeKind::Shape:
    case ShapeKind::Connection: return ReadNormalShape(element, part, kind);
    case ShapeKind::NestedGroup:
    case ShapeKind::FrameGroup: return Read<DmlGroupShape>(element, part, kind);
    case ShapeKind::Canvas: return Read<DmlCanvas>(element, part);
    case ShapeKind::Picture: return Read<DmlPicture>(element, part);
    case ShapeKind::GraphicFrame: return Read<GraphicFrame>(element, part);
    case ShapeKind::ContentPart: break;
  }
  return ReadContentPart(element, part);
}

/// Null for an element that is no shape.
std::unique_ptr<DmlShape> ReadShape(const xml::Element& element, const lum::Part& part,
                                    bool isChild) {
  std::optional<ShapeKind> kind = Lookup(kShapeKinds, element.GetName().localName);
  if (!kind) return nullptr;
  // A canvas writes its groups with the element that elsewhere is the root of a graphic.
  if (isChild && kind == ShapeKind::FrameGroup) kind = ShapeKind::NestedGroup;
  auto shape = ReadShapeOfKind(element, part, *kind);
  shape->isChild = isChild;
  return shape;
}

}  // namespace

GraphicData ReadGraphic(const xml::Element& element, const lum::Part& part) {
  GraphicData graphic;
  const xml::Element* data = element.Child(a_graphicData);
  if (!data) return graphic;

  xml::ForEachChosenChild(*data, part, [&](const xml::Element& child) {
    if (graphic.shape || graphic.IsFrameContent()) return;
    if (child.GetToken() == c_chart) {
      graphic.kind = GraphicKind::Chart;
      graphic.chartId = Id(child, r_id);
    } else if (child.GetToken() == dgm_relIds) {
      graphic.kind = GraphicKind::Diagram;
      graphic.diagramIds = {Id(child, r_dm), Id(child, r_lo), Id(child, r_qs), Id(child, r_cs)};
    } else {
      graphic.shape = ReadShape(child, part, false);
    }
  });
  if (!graphic.shape) return graphic;
  if (graphic.shape->kind == ShapeKind::Picture) graphic.kind = GraphicKind::Picture;
  if (graphic.shape->kind == ShapeKind::ContentPart) graphic.kind = GraphicKind::ContentPart;
  return graphic;
}

}  // namespace inlet::dml
