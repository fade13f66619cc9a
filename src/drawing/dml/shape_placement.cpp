// How the root of a walk gets its place: anchored in the text, or as a shape that the host has.

#include "drawing/convert/non_visual.h"
#include "drawing/dml/layout.h"
#include "drawing/dml/shape_builder.h"
#include "framework/importer.h"
#include "values/twips.h"

namespace inlet {
namespace {

using Shape = drawing::AbstractShape;

// The difference is taken in double, where 64-bit offsets cannot overflow. From 635000 to 1270000
// it is 1000 twips, and the other way round -1000.
int32_t DistanceInTwips(int64_t from, int64_t to) {
  return EmuToTwips(static_cast<double>(to) - static_cast<double>(from));
}

}  // namespace

// A walk without a story leaves its shape unplaced. A walk without a drawing is over a pasted
// child, and then the source must be given.
void NTxDgDmlCallback::PlaceInText(const dml::DmlShape* source, Shape& shape,
                                   INTxHostRuleInfo* rule) {
  if (!m_frame.story) return;
  const ComPtr<INTxShapeLayout> layout =
      m_frame.drawing ? PlaceDrawing(shape) : PlaceGroupChild(*source, shape);
  if (!layout) return;
  layout->AttachShape(GetHostInterface(shape));
  ComPtr<INTxHostAnchor> anchor;
  layout->GetAnchor(anchor);
  if (anchor && rule) rule->SetAnchor(*anchor);
}

ComPtr<INTxShapeLayout> NTxDgDmlCallback::PlaceDrawing(Shape& shape) {
  const wml::WmlDrawing& drawing = *m_frame.drawing;
  const bool isInline = m_frame.placeInline || IsInFrameOfStoryKind();
  ComPtr<INTxShapeLayout> layout =
      m_state.GetDrawingContext().InsertShapeAnchor(isInline, m_frame.runBag, *m_frame.story);
  // An anchored drawing that has to stand inline takes the other branch and gives up its position
  // and order.
  if (layout && drawing.anchor && !isInline) {
    ApplyAnchorPosition(drawing, *layout, m_state.zOrderBase);
  } else if (layout) {
    ApplyInlineLayout(drawing, *layout);
  }
  // Names, locks and size info belong to the shape, so they are set even if the host gave no
  // layout.
  ApplyPlacementProps(shape);
  AttachSizeInfo(shape, {EmuToTwips(drawing.cx), EmuToTwips(drawing.cy)});
  return layout;
}

ComPtr<INTxShapeLayout> NTxDgDmlCallback::PlaceGroupChild(const dml::DmlShape& source,
                                                          Shape& shape) {
  using enum LayoutProperty;
  // A child without a transform counts as one of size 0 at offset 0.
  const dml::Transform2D transform = source.spPr.transform.value_or(dml::Transform2D{});
  const LayoutExtent size{EmuToTwips(transform.extent.cx), EmuToTwips(transform.extent.cy)};
  const int32_t left = DistanceInTwips(m_frame.childrenOrigin.x, transform.offset.x);
  const int32_t top = DistanceInTwips(m_frame.childrenOrigin.y, transform.offset.y);

  ComPtr<INTxShapeLayout> layout = m_state.GetDrawingContext().InsertShapeAnchor(
      m_frame.placeInline, m_frame.runBag, *m_frame.story);
  // The count lives in the state and goes up even when there is no layout, so later children of a
  // paste stack above earlier ones. With a base of 10 and a count of 2, this child gets 12 and the
  // next one 13.
  const int64_t zOrder = int64_t{m_state.zOrderBase} + m_state.insertedCount++;
  if (layout) {
    SetLayoutProperty(*layout, ZOrder, Saturate<int32_t>(zOrder));
    // The positions below count from the children's origin, and the column and the paragraph stand
    // in for that origin.
    SetLayoutProperty(*layout, HorizontalRelativeTo, PositionBase::ColumnOrParagraph);
    SetLayoutProperty(*layout, VerticalRelativeTo, PositionBase::ColumnOrParagraph);
    SetLayoutProperty(*layout, WrapType, m_frame.childWrap.mode);
    SetLayoutProperty(*layout, BehindText, m_frame.childWrap.isBehindText);
    SetLayoutExtent(*layout, size);
    layout->SetPosition(left, top);
    layout->SetLeft(left);
    layout->SetTop(top);
  }
  AttachSizeInfo(shape, size);
  return layout;
}

void NTxDgDmlCallback::ApplyPlacementProps(Shape& shape) {
  const wml::WmlDrawing& drawing = *m_frame.drawing;
  if (drawing.docPr) ConvertNonVisualProps(*drawing.docPr, shape, *this);
  if (drawing.frameLocks) ApplyDrawingFrameLocks(*drawing.frameLocks, shape);
  // Comes after the conversion of docPr, so the anchor has the last word on hiding. An anchor that
  // does not hide leaves the value from before.
  if (drawing.anchor && drawing.anchor->hidden) shape.properties().hidden = drawing.anchor->hidden;
}

void NTxDgDmlCallback::ApplyPastedPlacementProps(Shape& shape) {
  const wml::WmlDrawing& drawing = *m_frame.drawing;
  // The walker hands a chart in a frame straight to ReadChart, with no transform converted on the
  // way, so the size is taken from the drawing here, in EMU.
  if (drawing.graphic.kind == dml::GraphicKind::Chart) {
    shape.properties().size = {static_cast<double>(drawing.cx), static_cast<double>(drawing.cy)};
  }
  ApplyPlacementProps(shape);
}

void NTxDgDmlCallback::AttachSizeInfo(Shape& shape, LayoutExtent size) {
  ComPtr<INTxHostSizeInfo> info;
  m_layer->NewSizeInfo(info);
  if (!info) return;
  info->SetSize(size.width, size.height);
  GetHostInterface(shape).SetSizeInfo(*info);
}

Shape* NTxDgDmlCallback::UseCaptureTarget() {
  if (!m_state.targetShape) return nullptr;
  Shape& shape = m_state.targetShape->GetDrawingShape();
  // For a child, or a drawing that is not anchored, no layout is adjusted, but the shape is still
  // returned to be filled.
  if (shape.isChild() || !m_frame.drawing || !m_frame.drawing->anchor) return &shape;

  const NTxCaptureObject* capture = m_state.GetImporter().GetImportTarget().GetCaptureObject();
  INTxHostShape* placed = capture ? capture->shapeTarget : nullptr;
  INTxShapeLayout* layout = placed && !IsInlineLayout(*placed) ? QueryHostShape(*placed) : nullptr;
  if (layout) ApplyCaptureLayout(*m_frame.drawing, *layout);
  return &shape;
}

Shape* NTxDgDmlCallback::ReuseCurrentGroupShape(const dml::DmlShape* source, const Shape* parent) {
  const auto& [existing, frame] = m_state.currentGroup;
  if (!existing) return nullptr;
  Shape& shape = existing->GetDrawingShape();
  INTxShapeLayout* layout = QueryHostShape(*existing);

  AssignFreshShapeId(*existing);
  // Must come before the extent is read further down, so that a group gets its size without the
  // room for effects.
  if (layout && frame && m_frame.drawing) ShrinkByEffectExtent(*frame, *m_frame.drawing, *layout);
  if (layout && m_layer && source && source->kind == dml::ShapeKind::ContentPart &&
      IsAnchorInInlineStory(*existing, m_state.GetImporter())) {
    m_layer->SetShapeExtent(*existing, layout->GetExtentValue());
  }
  // A child gets its names from the walker's ConvertChildNonVisualProps instead.
  if (source && source->nvDrawingPr && !parent) {
    ConvertNonVisualProps(*source->nvDrawingPr, shape, *this);
  }
  // A top group takes its size from the layout, turned back into EMU: 2880 twips are 1828800.
  if (layout && shape.isGroup() && !shape.isChild()) {
    const LayoutExtent extent = layout->GetExtentValue();
    shape.properties().size = {TwipsToEmu(extent.width), TwipsToEmu(extent.height)};
  }
  return &shape;
}

}  // namespace inlet
