/*
 * Makes, places and registers the host shapes for one walk over a graphic, driven by the walker's
 * calls. CreateShape comes first for a shape: in the capture and refill modes it picks one that
 * exists, otherwise it makes one, attaches it to a parent or the text, and opens its text box.
 * FinishShape closes the walk on the root and leaves notes in the shared import state, such as
 * connectors and shapes for the host. The other methods answer questions about the frame and the
 * mode, or pass content on to the import state's callback.
 */
#include "drawing/dml/shape_builder.h"

#include <algorithm>
#include <utility>

#include "drawing/content/ink_brush.h"
#include "framework/importer.h"
#include "values/twips.h"

namespace inlet {
namespace {

using Shape = drawing::AbstractShape;

/// Hands the offset that the root's transform gave it over to its layout.
void MoveOffsetToLayout(Shape& root) {
  const drawing::Point offset = root.properties().offset.value_or(drawing::Point{});
  if (INTxShapeLayout* layout = QueryHostShape(GetHostInterface(root))) {
    layout->SetOffset(EmuToTwips(offset.x), EmuToTwips(offset.y));
  }
  // The offset is cleared so that it is not held in two places at once.
  root.properties().offset = drawing::Point{};
}

}  // namespace

// One walk can start while another is under way, so the outer top shape is set aside here and the
// destructor gives it back. State and mode are held by reference and must outlive the callback.
NTxDgDmlCallback::NTxDgDmlCallback(NTxDrawingImportState& state, DrawingFrame frame)
    : m_state(state),
      m_mode(state.GetImportMode()),
      m_layer(state.GetDrawingContext().GetLayer()),
      m_frame(std::move(frame)),
      m_outerTopShape(std::exchange(state.currentTopShape, nullptr)) {}

Shape* NTxDgDmlCallback::CreateShape(const dml::DmlShape* source, Shape* parent) {
  // These two modes fill shapes that exist, so nothing below applies to them: no default parent,
  // rule info, placement in the text or text box.
  if (IsImportModeClass2()) return UseCaptureTarget();
  if (HasImportModeFlag800()) return ReuseCurrentGroupShape(source, parent);

  if (!parent) parent = GetDefaultParent();
  Shape* shape = m_layer ? MakeHostShape(source, parent) : nullptr;
  if (!shape) return nullptr;
  INTxHostShape& hostShape = GetHostInterface(*shape);
  const ComPtr<INTxHostRuleInfo> rule = AttachRuleInfo(hostShape);
  // A pasted shape that goes under the import target never reaches PlaceInText, so it gets its
  // names and locks here.
  if (TakesPastedPlacementProps(source)) ApplyPastedPlacementProps(*shape);

  // A parent that can have children already got the shape in MakeHostShape. Another parent takes
  // it here, and a shape that is no child goes into the text.
  if (parent && !parent->canHaveChildren()) {
    parent->addChild(*shape);
  } else if (!shape->isChild() && !m_mode.IsModeClass08WithFlag20000()) {
    PlaceInText(source, *shape, rule.Get());
  }
  if (source) {
    OpenDmlTextBox(*source, *shape);
    AttachExtData(*source, *shape);
  }
  if (!parent && !m_state.currentTopShape) m_state.currentTopShape = &hostShape;
  return shape;
}

bool NTxDgDmlCallback::IsStoryOneOf(std::initializer_list<StoryKind> kinds) const {
  return m_frame.story && std::ranges::count(kinds, m_frame.story->GetKind()) != 0;
}

// Shapes in notes and text boxes get none, whatever the mode. Null lets CreateShape place the
// shape in the text.
Shape* NTxDgDmlCallback::GetDefaultParent() const {
  if (!IsStoryOneOf({StoryKind::Main, StoryKind::HeaderFooter})) return nullptr;
  const bool inserts =
      m_mode.IsHostManagedInsert() || m_mode.IsModeClass01() || m_mode.IsModeClass08WithFlag20000();
  return inserts ? QueryImportTarget(m_state.GetImporter()) : nullptr;
}

Shape* NTxDgDmlCallback::MakeHostShape(const dml::DmlShape* source, Shape* parent) {
  const bool isInHeader = IsStoryOneOf({StoryKind::HeaderFooter, StoryKind::HeaderTextBox});
  const bool goesIntoGroup = source && parent && parent->canHaveChildren();
  const ShapeDestination destination{isInHeader ? ShapeLayer::HeaderFooter : ShapeLayer::Main,
                                     m_frame.placeInline, parent && !parent->canHaveChildren()};
  Shape* shape = nullptr;
  if (source && source->IsGroupShape()) {
    goesIntoGroup ? m_layer->CreateChildGroup(*parent, shape)
                  : m_layer->CreateHostGroup(destination, shape);
  } else if (source && source->IsCanvas()) {
    // A canvas inside a group is not made. The null shape that results makes the walker fail the
    // whole group.
    if (!goesIntoGroup) m_layer->CreateCanvas(destination.layer, shape);
    if (shape && source->kind == dml::ShapeKind::FrameGroup) {
      shape->setCanvasKind(drawing::CanvasKind::Group);
    }
  } else {
    goesIntoGroup ? m_layer->CreateChildShape(*parent, shape)
                  : m_layer->CreateHostShape(destination, shape);
  }
  return shape;
}

ComPtr<INTxHostRuleInfo> NTxDgDmlCallback::AttachRuleInfo(INTxHostShape& shape) {
  ComPtr<INTxHostRuleInfo> rule;
  m_layer->NewHorizontalRuleInfo(rule);
  if (rule && Succeeded(rule->BindShape(shape))) shape.SetRuleInfo(*rule);
  return rule;
}

// The test for a drawing guards ApplyPastedPlacementProps, which dereferences it. A missing source
// counts as a root.
bool NTxDgDmlCallback::TakesPastedPlacementProps(const dml::DmlShape* source) const {
  return (m_mode.IsHostManagedInsert() || m_mode.IsModeClass01WithTargetValue()) &&
         !(source && source->isChild) && m_frame.drawing &&
         !IsStoryOneOf({StoryKind::TextBox, StoryKind::HeaderTextBox});
}

void NTxDgDmlCallback::RegisterShape(Shape& shape, uint32_t id) {
  m_shapeIds.emplace_back(&shape, id);
  shape.setSourceId(id);
  m_state.connectorRegistry.shapes.emplace_back(id, &shape);
}

void NTxDgDmlCallback::FinishShape(Shape& root) {
  // Cleared ahead of the early return, so that this also holds for the modes that reuse shapes.
  m_state.currentTopShape = nullptr;
  if (IsImportModeClass2() || HasImportModeFlag800()) return;

  // A shape can be registered more than once; the search stops at its first id.
  const auto registered =
      std::ranges::find_if(m_shapeIds, [&](const auto& entry) { return entry.first == &root; });
  if (registered != m_shapeIds.end()) root.finishSourceIds(registered->second);
  if (root.isConnector()) m_state.connectorRegistry.connectors.push_back(&root);

  INTxHostShape& hostShape = GetHostInterface(root);
  const bool isForHost = IsHostSpecialInsertShape(m_state.GetImporter(), hostShape);
  if (isForHost) m_state.shapesForHost.push_back(&hostShape);
  if (IsPastingIntoTarget() && root.isCanvas()) m_state.groupBoundsShapes.push_back(&root);
  if (m_mode.HasFlag(mode::kFlaggedShapes) && !isForHost) MoveOffsetToLayout(root);
}

// The frame is left empty, so ReuseCurrentGroupShape does not shrink a child for effects that
// belong to the drawing as a whole.
void NTxDgDmlCallback::SetCurrentGroup(Shape* shape) {
  m_state.currentGroup = {shape ? &GetHostInterface(*shape) : nullptr, std::nullopt};
}

HRESULT NTxDgDmlCallback::ReadSmartArt(Shape& shape, const dml::GraphicData& graphic) {
  return m_state.GetDrawingCallBack().ReadSmartArt(graphic, shape);
}

HRESULT NTxDgDmlCallback::ReadInk(Shape& shape, const dml::DmlShape& contentPart) {
  return m_state.GetDrawingCallBack().ReadInk(contentPart, shape);
}

HRESULT NTxDgDmlCallback::ReadChart(Shape& shape, const dml::GraphicData& graphic) {
  return m_state.GetDrawingCallBack().ReadChart(graphic, shape);
}

void NTxDgDmlCallback::ConvertInkBrush(Shape& shape, const drawing::ShapeStyle& style) {
  ComPtr<INTxHostTheme> theme;
  m_state.GetImporter().GetHostDocument().GetThemeObject(theme);
  // Qualified because the member of the same name hides the free function here.
  inlet::ConvertInkBrush(shape, style, theme.Get());
}

// Gives the size of the drawing, in EMU and not in twips, and zero for a walk without a drawing.
FrameExtent NTxDgDmlCallback::GetFrameOffsets() {
  return m_frame.drawing ? FrameExtent{m_frame.drawing->cx, m_frame.drawing->cy} : FrameExtent{};
}

// An offset can be missing, as when the anchor aligns the drawing, and then counts as 0, as it
// does for an inline drawing. With a horizontal offset of 635000 EMU and a width of 1270000, left
// is 1000 and right is 3000.
std::optional<ShapeRect> NTxDgDmlCallback::GetBoundsInTwips() {
  const wml::WmlDrawing* drawing = m_frame.drawing;
  if (!drawing) return std::nullopt;
  ShapeRect bounds;
  if (drawing->anchor) {
    bounds.left = EmuToTwips(drawing->anchor->horizontal.offset.value_or(0));
    bounds.top = EmuToTwips(drawing->anchor->vertical.offset.value_or(0));
  }
  const auto farSide = [](int32_t nearSide, uint64_t extent) {
    return Saturate<int32_t>(nearSide + static_cast<double>(extent) / kEmuPerTwip);
  };
  bounds.right = farSide(bounds.left, drawing->cx);
  bounds.bottom = farSide(bounds.top, drawing->cy);
  return bounds;
}

HRESULT NTxDgDmlCallback::GetMediaForRelationship(WStrView id, ComPtr<INTxHostMedia>& media) {
  return m_state.GetMediaForRelationship(id, media);
}

HRESULT NTxDgDmlCallback::GetExternalTarget(WStrView id, INTxHostMedia& receiver) {
  return m_state.GetDrawingCallBack().GetExternalTarget(id, receiver);
}

bool NTxDgDmlCallback::IsImportModeClass2() { return m_mode.IsModeClass02(); }

bool NTxDgDmlCallback::IsPastingIntoTarget() { return m_mode.IsModeClass01WithTargetValue(); }

// True in open mode for unanchored drawings in notes, comments and text boxes. PlaceDrawing then
// keeps the shape inline, and the walker turns normal shapes and nested groups into empty
// pictures.
bool NTxDgDmlCallback::IsInFrameOfStoryKind() {
  return m_mode.IsOpenMode() && m_frame.drawing && !m_frame.drawing->anchor &&
         IsStoryOneOf({StoryKind::Footnote, StoryKind::Comment, StoryKind::Endnote,
                       StoryKind::TextBox, StoryKind::HeaderTextBox});
}

bool NTxDgDmlCallback::HasImportModeFlag800() { return m_mode.HasFlag(mode::kRefillShapes); }

}  // namespace inlet
