// The shapes of one graphic as they are parsed: a single shape or picture, or a tree of them.
#pragma once

#include "platform/lum/dml/non_visual.h"
#include "platform/lum/dml/shape_properties.h"
#include "platform/lum/dml/text_body.h"
#include "platform/lum/dml/text_body_properties.h"
#include "platform/lum/smartart/smartart.h"
#include "platform/lum/wml/content_item.h"

namespace inlet::dml {

enum class ShapeKind : uint8_t {
  Shape,
  NestedGroup,
  GraphicFrame,
  Connection,
  Picture,
  Canvas,
  FrameGroup,   // the group at the root of a graphic
  ContentPart,  // ink
};

/// A content part is a plain `DmlShape`. It and a graphic frame keep their own transform and
/// black-and-white mode in `spPr`.
struct DmlShape : wml::TaggedItem<ShapeKind> {
  using TaggedItem::TaggedItem;

  bool IsGroupShape() const { return kind == ShapeKind::NestedGroup; }
  bool IsCanvas() const { return kind == ShapeKind::Canvas || kind == ShapeKind::FrameGroup; }

  /// The name of the cNvPr, or for a root shape without one, that of the drawing's wp:docPr,
  /// which its host shape gets too.
  const WStr& GetName() const {
    return nvDrawingPr && !nvDrawingPr->name.empty() ? nvDrawingPr->name : frameName;
  }

  bool isChild = false;
  std::optional<NvDrawingPr> nvDrawingPr;
  WStr frameName;  // of wp:docPr, for a root
  ShapeProperties spPr;
  WStr partId;  // the r:id of a content part
};

/// wps:txbx, or the wps:linkedTxbx into which the text of another box overflows. An id or a
/// sequence number that is no number is absent; past 32 bits it saturates.
struct WpsDmlTextBox {
  bool isLinked = false;
  std::optional<uint32_t> chainId;
  std::optional<uint32_t> sequence;
  /// Absent without a w:txbxContent. The importer takes the items out of a tree that it only reads
  /// otherwise.
  mutable std::optional<wml::WmlContents> contents;
};

/// A shape or a connection shape.
struct NormalShape : DmlShape {
  using DmlShape::DmlShape;

  NvShapeDrawingPr nvShapePr;
  std::optional<NvCxnShapeDrawingPr> nvCxnShapePr;
  std::unique_ptr<DmlShapeStyle> style;
  std::unique_ptr<TextBodyPr> bodyPr;
  std::unique_ptr<WpsDmlTextBox> textBox;
  std::unique_ptr<TextBody> textBody;  // an a:txBody, to which `bodyPr` then belongs
  bool normalEastAsianFlow = false;
};

struct DmlPicture : DmlShape {
  DmlPicture() : DmlShape(ShapeKind::Picture) {}

  NvPictureDrawingPr nvPicturePr;
  std::optional<BlipFill> blipFill;
};

/// A group of either kind, or the base of a canvas.
struct DmlGroupShape : DmlShape {
  using DmlShape::DmlShape;

  NvGroupShapeDrawingPr nvGroupPr;
  std::vector<std::unique_ptr<DmlShape>> children;
};

struct DmlCanvas : DmlGroupShape {
  DmlCanvas() : DmlGroupShape(ShapeKind::Canvas) {}

  ShapeProperties background;  // a fill and effects
  ShapeProperties whole;       // a line and effects
};

enum class GraphicKind : uint8_t { Shapes, Picture, Diagram, Chart, ContentPart };

struct GraphicData {
  /// A diagram or a chart lives in parts of its own, and has no `shape`.
  bool IsFrameContent() const { return kind == GraphicKind::Diagram || kind == GraphicKind::Chart; }
  bool IsPictureLike() const { return kind == GraphicKind::Picture || IsFrameContent(); }

  GraphicKind kind = GraphicKind::Shapes;
  std::unique_ptr<DmlShape> shape;
  // Relationship ids, which resolve against the part that is being read; empty when missing.
  WStr chartId;
  drawing::smartart::DiagramIds diagramIds;
};

struct GraphicFrame : DmlShape {
  GraphicFrame() : DmlShape(ShapeKind::GraphicFrame) {}

  NvGraphicFrameDrawingPr nvFramePr;
  GraphicData graphic;
};

/// Reads an a:graphic.
GraphicData ReadGraphic(const xml::Element& element, const lum::Part& part);

}  // namespace inlet::dml
