#include "drawing/dml/dml_importer.h"

#include <algorithm>

#include "drawing/dml/shape_builder.h"
#include "drawing/dml/shape_walker.h"
#include "framework/importer.h"

namespace inlet {
namespace {

HRESULT WalkGraphic(NTxDrawingImportState& state, const DrawingFrame& frame) {
  NTxDgDmlCallback callback(state, frame);
  NDmlShapeWalker walker(callback);
  const dml::GraphicData& graphic = frame.drawing->graphic;
  return graphic.IsFrameContent() ? walker.ImportFrameContent(graphic)
                                  : walker.ImportShape(graphic.shape.get());
}

HRESULT WalkShape(NTxDrawingImportState& state, const DrawingFrame& frame,
                  const dml::DmlShape* shape) {
  NTxDgDmlCallback callback(state, frame);
  return NDmlShapeWalker(callback).ImportShape(shape);
}

WrapPreset GetGroupPasteWrap(const dml::DmlGroupShape& group, INTxHostDocument& hostDocument) {
  if (group.children.size() != 1) return {};
  const dml::ShapeKind kind = group.children.front()->kind;
  if (kind != dml::ShapeKind::Picture && kind != dml::ShapeKind::GraphicFrame) return {};
  return GetHostWrapPreset(hostDocument);
}

dml::Offset GetChildrenOrigin(const dml::DmlGroupShape& group) {
  std::optional<dml::Offset> origin;
  for (const auto& child : group.children) {
    if (!child->spPr.transform) continue;
    const dml::Offset offset = child->spPr.transform->offset;
    const dml::Offset least = origin.value_or(offset);
    origin = {std::min(least.x, offset.x), std::min(least.y, offset.y)};
  }
  return origin.value_or(dml::Offset{});
}

}  // namespace

HRESULT NTxDmlImporter::ImportDrawing(const wml::WmlDrawing& drawing, NTxStoryContext& story,
                                      const lum::NPropertyBagRef& runBag) {
  using enum NTxDrawingImportState::Placement;
  if (m_state.GetImporter().IsCancelled()) return E_FAIL;
  const auto placement =
      m_state.CanPlaceGraphicHere(!drawing.anchor, drawing.graphic.IsPictureLike());
  if (placement == Refused) return S_OK;
  return WalkGraphic(m_state, {&drawing, &story, runBag, placement == Inline});
}

HRESULT NTxDmlImporter::ImportGroupChildren(const dml::DmlGroupShape& group,
                                            NTxStoryContext& story) {
  DrawingFrame frame{.story = &story};
  frame.childWrap = GetGroupPasteWrap(group, m_state.GetImporter().GetHostDocument());
  const bool isInline = frame.childWrap.mode == WrapMode::Inline;
  if (!m_state.CanPlaceShapeHere(isInline)) return S_OK;

  const drawing::AbstractShape* target = QueryImportTarget(m_state.GetImporter());
  frame.placeInline = isInline && !(target && target->canHaveChildren());
  frame.childrenOrigin = GetChildrenOrigin(group);
  for (const auto& child : group.children) WalkShape(m_state, frame, child.get());
  return S_OK;
}

HRESULT NTxDmlImporter::ImportWithCurrentGroup(const wml::WmlDrawing& drawing) {
  return WalkGraphic(m_state, {&drawing});
}

HRESULT NTxDmlImporter::ImportGraphicShape(const wml::WmlDrawing& drawing) {
  return WalkShape(m_state, {&drawing}, drawing.graphic.shape.get());
}

}  // namespace inlet
