// The callback of one walk over a graphic: it has the host make each shape, places the root in the
// text, and notes what the end of the import needs.
#pragma once

#include "drawing/dml_callback.h"
#include "drawing/host_shapes.h"
#include "drawing/import_state.h"
#include "platform/lum/wml/drawing/placement.h"

namespace inlet {

/// Where the shapes of a walk go.
struct DrawingFrame {
  const wml::WmlDrawing* drawing = nullptr;  // null for the pasted children of a group
  NTxStoryContext* story = nullptr;          // null when existing shapes are filled
  lum::NPropertyBagRef runBag{};
  bool placeInline = false;

  // Only for the pasted children of a group.
  WrapPreset childWrap{};
  dml::Offset childrenOrigin{};
};

class NTxDgDmlCallback final : public INDgDmlCallback {
 public:
  using Shape = drawing::AbstractShape;

  /// A walk has a top shape of its own, and gives the state's back however it ends.
  NTxDgDmlCallback(NTxDrawingImportState& state, DrawingFrame frame);
  NTxDgDmlCallback(const NTxDgDmlCallback&) = delete;
  NTxDgDmlCallback& operator=(const NTxDgDmlCallback&) = delete;
  ~NTxDgDmlCallback() { m_state.currentTopShape = m_outerTopShape; }

  Shape* CreateShape(const dml::DmlShape* source, Shape* parent) override;
  void RegisterShape(Shape& shape, uint32_t id) override;
  void FinishShape(Shape& root) override;
  void ShareLook(Shape& shape) override { m_state.looks.Share(shape.properties()); }
  void SetCurrentGroup(Shape* shape) override;
  HRESULT ReadSmartArt(Shape& shape, const dml::GraphicData& graphic) override;
  HRESULT ReadInk(Shape& shape, const dml::DmlShape& contentPart) override;
  HRESULT ReadChart(Shape& shape, const dml::GraphicData& graphic) override;
  void ConvertInkBrush(Shape& shape, const drawing::ShapeStyle& style) override;
  FrameExtent GetFrameOffsets() override;
  std::optional<ShapeRect> GetBoundsInTwips() override;
  HRESULT GetMediaForRelationship(WStrView id, ComPtr<INTxHostMedia>& media) override;
  HRESULT GetExternalTarget(WStrView id, INTxHostMedia& receiver) override;
  bool IsImportModeClass2() override;
  bool IsPastingIntoTarget() override;
  bool IsInFrameOfStoryKind() override;
  bool HasImportModeFlag800() override;

 private:
  bool IsStoryOneOf(std::initializer_list<StoryKind> kinds) const;
  Shape* GetDefaultParent() const;
  Shape* MakeHostShape(const dml::DmlShape* source, Shape* parent);
  ComPtr<INTxHostRuleInfo> AttachRuleInfo(INTxHostShape& shape);
  bool TakesPastedPlacementProps(const dml::DmlShape* source) const;

  // text_boxes.cpp

  void ImportShapeText(const dml::TextBody& body, Shape& shape) override;

  void OpenDmlTextBox(const dml::DmlShape& source, Shape& shape);
  void RegisterDmlTextBox(const dml::WpsDmlTextBox& box, Shape& shape);
  void FillTextBoxStory(wml::WmlContents& content, Shape& shape);
  void AttachExtData(const dml::DmlShape& source, Shape& shape);

  // shape_placement.cpp

  void PlaceInText(const dml::DmlShape* source, Shape& shape, INTxHostRuleInfo* rule);
  ComPtr<INTxShapeLayout> PlaceDrawing(Shape& shape);
  ComPtr<INTxShapeLayout> PlaceGroupChild(const dml::DmlShape& source, Shape& shape);
  void ApplyPlacementProps(Shape& shape);
  void ApplyPastedPlacementProps(Shape& shape);
  void AttachSizeInfo(Shape& shape, LayoutExtent size);
  Shape* UseCaptureTarget();
  Shape* ReuseCurrentGroupShape(const dml::DmlShape* source, const Shape* parent);

  NTxDrawingImportState& m_state;
  const NTxImportMode& m_mode;
  INTxHostDrawingLayer* m_layer;  // null when the host gives none
  DrawingFrame m_frame;
  INTxHostShape* m_outerTopShape;
  std::vector<std::pair<const Shape*, uint32_t>> m_shapeIds;  // the first of a shape counts
};

}  // namespace inlet
