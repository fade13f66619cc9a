/*
 * Walks a DrawingML graphic from its root down and fills the shapes that the callback supplies.
 * BuildDmlShape is the hub: it asks CreateShape for a shape, lets ConvertByKind choose the
 * converter for the source's kind, and shares the look at the end; groups and canvases come back
 * to it for their children. The callback's mode decides how much is written: a capture keeps much
 * of the existing shape, and a refill pairs the source with children that are already there. A
 * failing child fails its group and with it the walk, and then ImportShape does not call
 * FinishShape.
 */
#include "drawing/dml/shape_walker.h"

#include "drawing/convert/effects.h"
#include "drawing/convert/fill.h"
#include "drawing/convert/non_visual.h"
#include "drawing/convert/outline.h"
#include "drawing/convert/shape_properties.h"
#include "drawing/convert/text_frame.h"
#include "drawing/host_shapes.h"
#include "drawing/text/lost_text.h"
#include "platform/lum/drawing/abstract_shape.h"

namespace inlet {
namespace {

using Shape = drawing::AbstractShape;

/// The body properties of a text body, and then the body whether they are given or not.
void ApplyDmlTextBody(const dml::NormalShape& source, Shape& shape, INDgDmlCallback& callback) {
  const bool isCapture = callback.IsImportModeClass2();
  drawing::Boxed<drawing::TextFrameProperties>& frame = shape.properties().textFrame;
  if (source.textBody) {
    if (source.bodyPr) ConvertDmlTextBodyProps(*source.bodyPr, frame.Edit(), {false, isCapture});
    callback.ImportShapeText(*source.textBody, shape);
    return;
  }
  // The text box of a captured shape takes the look only of another text box.
  if (!source.bodyPr || (isCapture && !(source.textBox && shape.takesTextBoxProperties()))) {
    return;
  }
  ConvertDmlTextBodyProps(*source.bodyPr, frame.Edit(), {source.normalEastAsianFlow, isCapture});
}

}  // namespace

HRESULT NDmlShapeWalker::ImportShape(const dml::DmlShape* source) {
  Shape* root = source ? BuildDmlShape(*source, nullptr) : nullptr;
  if (!root) return E_FAIL;
  m_callback.FinishShape(*root);
  return S_OK;
}

HRESULT NDmlShapeWalker::ImportFrameContent(const dml::GraphicData& graphic) {
  Shape* shape = m_callback.CreateShape(nullptr, nullptr);
  if (!shape) return E_FAIL;
  // Unlike in ImportShape, the shape is finished even if its content fails, and the failure is
  // still reported.
  const HRESULT result = ConvertDmlGraphicData(graphic, *shape);
  m_callback.FinishShape(*shape);
  return result;
}

Shape* NDmlShapeWalker::BuildDmlShape(const dml::DmlShape& source, Shape* parent) {
  Shape* shape = m_callback.CreateShape(&source, parent);
  // A captured group is returned as it is, with neither its children nor its look converted.
  if (!shape || (shape->isGroup() && m_callback.IsImportModeClass2())) return shape;
  if (Failed(ConvertByKind(source, *shape))) return nullptr;
  m_callback.ShareLook(*shape);
  return shape;
}

HRESULT NDmlShapeWalker::ConvertByKind(const dml::DmlShape& source, Shape& shape) {
  using enum dml::ShapeKind;
  // Shape means the enumerator here, since the using enum hides the alias for the shape class. The
  // first three kinds have no failure to report; the others pass on the result of their content.
  switch (source.kind) {
    case Shape: ConvertDmlSp(source.As<dml::NormalShape>(), shape); break;
    case Connection: ConvertDmlCxnSp(source.As<dml::NormalShape>(), shape); break;
    case Picture: ConvertDmlPic(source.As<dml::DmlPicture>(), shape); break;
    case NestedGroup: return ConvertDmlGrpSp(source.As<dml::DmlGroupShape>(), shape);
    case FrameGroup: return ConvertDmlGroup(source.As<dml::DmlGroupShape>(), shape);
    case Canvas: return ConvertDmlCanvas(source.As<dml::DmlCanvas>(), shape);
    case GraphicFrame: return ConvertDmlGraphicFrame(source.As<dml::GraphicFrame>(), shape);
    case ContentPart: return ConvertDmlContentPart(source, shape);
  }
  return S_OK;
}

// A root is left out because its names come from the drawing's docPr, which the callback applies
// when it places the shape.
void NDmlShapeWalker::ConvertChildNonVisualProps(const dml::DmlShape& source, Shape& shape) {
  if (source.isChild && source.nvDrawingPr) {
    ConvertNonVisualProps(*source.nvDrawingPr, shape, m_callback);
  }
}

// The shape keeps the geometry of the source but becomes a picture with no image in it;
// mutableBlip gives the fill a blip, though an empty one.
void NDmlShapeWalker::ApplyDmlPictureFill(const dml::DmlShape& source, Shape& shape) {
  ConvertChildNonVisualProps(source, shape);
  drawing::Fill placeholder{.type = drawing::FillType::Picture};
  placeholder.mutableBlip();
  shape.properties().picture = std::move(placeholder);
  ConvertSpPr(source.spPr, shape, m_callback, false);
}

void NDmlShapeWalker::ConvertDmlSp(const dml::NormalShape& source, Shape& shape) {
  if (m_callback.IsInFrameOfStoryKind()) {
    // As an empty picture, the shape shows none of its text.
    if (source.textBody && source.textBody->HasContent()) ReportLostShapeText();
    return ApplyDmlPictureFill(source, shape);
  }
  const bool isCapture = m_callback.IsImportModeClass2();

  if (source.normalEastAsianFlow) shape.properties().normalEastAsianFlow = true;
  // A captured shape keeps its own names and locks.
  if (!isCapture) {
    ConvertChildNonVisualProps(source, shape);
    source.nvCxnShapePr ? ApplyCxnSpLocks(*source.nvCxnShapePr, shape)
                        : ApplySpLocks(source.nvShapePr, shape);
  }
  ConvertSpPr(source.spPr, shape, m_callback, false);
  // A captured picture keeps its style, and captured ink takes the new one as a brush and not as a
  // style.
  if (source.style && !(isCapture && shape.isPicture())) {
    drawing::ShapeStyle style = ConvertDmlShapeStyle(*source.style);
    if (isCapture && shape.isInk()) {
      m_callback.ConvertInkBrush(shape, style);
    } else {
      shape.properties().style = std::move(style);
    }
  }
  ApplyDmlTextBody(source, shape, m_callback);
  // In a refill, the child got its fresh id when CreateShape picked it, and this records that.
  if (m_callback.HasImportModeFlag800() && shape.isChild()) shape.setIdAssigned(true);
}

void NDmlShapeWalker::ConvertDmlCxnSp(const dml::NormalShape& source, Shape& shape) {
  // FinishShape lists a root connector by this mark, so it has to be set during the conversion. A
  // captured shape is not turned into a connector.
  if (!m_callback.IsImportModeClass2()) shape.setConnector();
  ConvertChildNonVisualProps(source, shape);
  if (source.nvCxnShapePr) ApplyCxnSpLocks(*source.nvCxnShapePr, shape);
  ConvertSpPr(source.spPr, shape, m_callback, false);
  if (source.style) shape.properties().style = ConvertDmlShapeStyle(*source.style);
}

void NDmlShapeWalker::ConvertDmlPic(const dml::DmlPicture& source, Shape& shape) {
  const NDmlFillConverter fills(&m_callback);
  // Outside a capture, the picture takes the image of the source. A captured picture keeps its
  // fill and has just the blip's effects refilled, and a captured shape that is no picture gets
  // neither.
  if (source.blipFill && !m_callback.IsImportModeClass2()) {
    ConvertChildNonVisualProps(source, shape);
    ApplyPicLocks(source.nvPicturePr, shape);
    shape.properties().picture = fills.ConvertBlipFill(*source.blipFill);
  } else if (source.blipFill && shape.isPicture()) {
    fills.RefillBlipEffects(*source.blipFill, shape.properties().picture.Edit());
  }
  ConvertSpPr(source.spPr, shape, m_callback, true);
}

HRESULT NDmlShapeWalker::ConvertDmlGrpSp(const dml::DmlGroupShape& source, Shape& group) {
  // The whole group becomes one empty picture, and its children are not walked.
  if (m_callback.IsInFrameOfStoryKind()) {
    ApplyDmlPictureFill(source, group);
    return S_OK;
  }
  ConvertChildNonVisualProps(source, group);
  return ConvertGroupContent(source, group);
}

// The children go into the group inside the host's canvas, not into the canvas itself. Without
// such a group there is nothing to fill, which counts as success.
HRESULT NDmlShapeWalker::ConvertDmlGroup(const dml::DmlGroupShape& source, Shape& frame) {
  Shape* group = ApplyDmlChildGeometry(frame);
  return group ? ConvertGroupContent(source, *group) : S_OK;
}

HRESULT NDmlShapeWalker::ConvertDmlCanvas(const dml::DmlCanvas& source, Shape& frame) {
  Shape* group = ApplyDmlChildGeometry(frame);
  if (!group) return S_OK;
  // A child space as large as the group itself means that children are not scaled: in a canvas
  // 5486400 EMU wide, a child at 914400 stands 914400 from the left edge.
  group->properties().childOffset = drawing::Point{};
  if (const auto& size = group->properties().size) group->properties().childExtents = *size;
  ConvertDmlCanvasFormatting(source, *group);
  return ConvertDmlGroupChildren(source, *group);
}

// Frame and inner group get the same box, the drawing's extent at 0, 0, so that the two cover each
// other. Null, for a frame that cannot have children or has no inner group, tells the caller to
// stop.
Shape* NDmlShapeWalker::ApplyDmlChildGeometry(Shape& frame) {
  if (!frame.canHaveChildren()) return nullptr;
  const FrameExtent extent = m_callback.GetFrameOffsets();
  Shape* group = GetHostInterface(frame).GetInnerGroup();
  for (Shape* shape : {&frame, group}) {
    if (!shape) continue;
    shape->properties().offset = drawing::Point{};
    shape->properties().size = {static_cast<double>(extent.width),
                                static_cast<double>(extent.height)};
  }
  return group;
}

void NDmlShapeWalker::ConvertDmlCanvasFormatting(const dml::DmlCanvas& source, Shape& group) {
  // The background gives the canvas its fill, the whole its outline; both may add effects.
  if (Shape* background = group.canvasBackground()) {
    drawing::ShapeProperties& target = background->properties();
    if (source.background.fill) {
      target.fill = NDmlFillConverter(&m_callback).ConvertDmlFill(*source.background.fill);
    }
    if (source.whole.line) target.outline = ConvertDmlOutline(*source.whole.line, &m_callback);
    for (const dml::ShapeProperties* formatting : {&source.background, &source.whole}) {
      if (formatting->effects) {
        ConvertDmlEffectList(*formatting->effects, target.effects.Edit(), &m_callback);
      }
    }
  }
  // The group itself also gets the reflection of the whole, even if there is no background shape.
  if (source.whole.effects && source.whole.effects->reflection) {
    ConvertWholeReflection(*source.whole.effects->reflection, group.properties().effects.Edit());
  }
}

HRESULT NDmlShapeWalker::ConvertGroupContent(const dml::DmlGroupShape& source, Shape& group) {
  ApplyGrpSpLocks(source.nvGroupPr, group);
  ConvertSpPr(source.spPr, group, m_callback, false);
  return ConvertDmlGroupChildren(source, group);
}

HRESULT NDmlShapeWalker::ConvertDmlGroupChildren(const dml::DmlGroupShape& source, Shape& group) {
  const bool refills = m_callback.HasImportModeFlag800();
  // A refill pairs the children by index, so a different number, say 3 in the host and 2 in the
  // source, is refused before a child is touched.
  if (refills && group.children().size() != source.children.size()) return E_FAIL;
  for (size_t i = 0; i < source.children.size(); ++i) {
    // CreateShape takes the shape to refill from the state, so this must come right before each
    // build; a nested group will have moved it on to its own children.
    if (refills) m_callback.SetCurrentGroup(group.children()[i]);
    // The first failure ends the loop, and children converted before it keep their changes.
    if (!BuildDmlShape(*source.children[i], &group)) return E_FAIL;
  }
  return S_OK;
}

HRESULT NDmlShapeWalker::ConvertDmlGraphicFrame(const dml::GraphicFrame& source, Shape& shape) {
  ConvertChildNonVisualProps(source, shape);
  ApplyGraphicFrameLocks(source.nvFramePr, shape);
  if (source.spPr.transform) ConvertXfrm(*source.spPr.transform, shape, m_callback);
  return ConvertDmlGraphicData(source.graphic, shape);
}

HRESULT NDmlShapeWalker::ConvertDmlGraphicData(const dml::GraphicData& graphic, Shape& shape) {
  switch (graphic.kind) {
    // The picture or the ink fills this same shape; CreateShape is not called a second time.
    case dml::GraphicKind::Picture:
    case dml::GraphicKind::ContentPart: return ConvertByKind(*graphic.shape, shape);
    case dml::GraphicKind::Diagram: return m_callback.ReadSmartArt(shape, graphic);
    case dml::GraphicKind::Chart: return m_callback.ReadChart(shape, graphic);
    case dml::GraphicKind::Shapes: break;
  }
  return E_FAIL;
}

HRESULT NDmlShapeWalker::ConvertDmlContentPart(const dml::DmlShape& source, Shape& shape) {
  if (m_callback.HasImportModeFlag800()) shape.properties().picture = {};
  // A capture takes the ink alone and leaves the black and white mode, the names and the bounds as
  // they are.
  if (!m_callback.IsImportModeClass2()) {
    shape.properties().blackWhiteMode =
        source.spPr.blackWhiteMode.value_or(drawing::BlackWhiteMode::Auto);
    ConvertChildNonVisualProps(source, shape);
    if (source.spPr.transform) ConvertXfrmWithHostBounds(*source.spPr.transform, shape, m_callback);
  }
  return m_callback.ReadInk(shape, source);
}

}  // namespace inlet
