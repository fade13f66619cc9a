// The drawings of a document: it makes and owns every shape, layout and media.
#pragma once

#include <array>

#include "host/drawing/layout.h"
#include "host/drawing/media.h"
#include "host/drawing/shape_list.h"
#include "platform/host/automation.h"

namespace inlet::host {

class Document;
class RangeCollection;

// Keeps the shape defaults that were set last; GetDefaults is empty until the first call of
// SetShapeDefaults.
class DrawingDataManager final : public ComObject<vml::INDrawingDataMgr> {
 public:
  HRESULT SetShapeDefaults(const Defaults& defaults) override;

  const std::optional<Defaults>& GetDefaults() const { return m_defaults; }

 private:
  std::optional<Defaults> m_defaults;
};

// The AbstractShape pointers that the create methods give out are borrowed: the references are in
// m_shapes, so callers must not release them. Layouts and info objects are handed out as counted
// pointers instead.
class DrawingLayer final : public ComObject<INTxHostDrawingLayer> {
 public:
  explicit DrawingLayer(Document& document);

  HRESULT CreateHostShape(const ShapeDestination& destination, AbstractShape*& shape) override;
  HRESULT CreateHostGroup(const ShapeDestination& destination, AbstractShape*& group) override;
  HRESULT CreateCanvas(ShapeLayer layer, AbstractShape*& canvas) override;
  HRESULT CreateChildShape(AbstractShape& parent, AbstractShape*& shape) override;
  HRESULT CreateChildGroup(AbstractShape& parent, AbstractShape*& group) override;
  HRESULT CreateShapeFromVml(VmlShapeKind kind, AbstractShape& parent,
                             AbstractShape*& shape) override;
  HRESULT CreateTopLevelVmlShape(VmlShapeKind kind, const ShapeDestination& destination,
                                 AbstractShape*& shape) override;
  HRESULT CreateAnchoredShape(INTxHostRange& range, bool isInline,
                              ComPtr<INTxShapeLayout>& layout) override;
  HRESULT SetShapeExtent(INTxHostShape& shape, LayoutExtent extent) override;
  HRESULT NewSizeInfo(ComPtr<INTxHostSizeInfo>& info) override;
  HRESULT NewHorizontalRuleInfo(ComPtr<INTxHostRuleInfo>& info) override;
  // This pointer and the next are borrowed too; the layer makes both managers with itself and
  // holds their references.
  INMediaManage* GetMediaManager() override { return m_media.Get(); }
  vml::INDrawingDataMgr* GetDrawingDataManager() override { return m_data.Get(); }
  INTxHostLayerItem* GetLayerItem(ShapeLayer layer) override { return &GetLayer(layer); }
  AbstractShape* GetBackgroundShape() override { return &m_background; }
  INTxHostControlSite* GetControlSite() override;

  /// Whether the shape is one that this layer made.
  bool Owns(INTxHostShape& shape) const;
  // text_boxes.cpp
  HRESULT AttachTextBoxStory(INTxHostShape& shape, INTxHostRange& story) override;
  HRESULT LinkTextBoxes(INTxHostShape& shape, INTxHostShape& next) override;

  ComPtr<INTxAutoShapes> ListShapes() const;
  // The index is checked by at(), so a value beyond the two layers throws std::out_of_range and
  // does not read past the array.
  ShapeList& GetLayer(ShapeLayer layer) const { return *m_layers.at(static_cast<size_t>(layer)); }
  const MediaManager& GetMedia() const { return *m_media; }
  const Shape& GetBackground() const { return m_background; }
  /// The shape with that id, at any depth; null when there is none.
  Shape* FindShape(uint32_t id) const;
  const DrawingDataManager& GetData() const { return *m_data; }
  const std::vector<WStr>& GetKeptStrings() const { return m_keptStrings; }
  /// Each text once.
  void KeepString(WStrView text);

  /// The floating shapes of the last paste, which a user would now see selected.
  const std::vector<ComPtr<INTxHostShape>>& GetSelection() const { return m_selection; }
  // Replaces the earlier selection and does not add to it, so an empty span clears it.
  void Select(std::span<INTxHostShape* const> shapes) {
    m_selection.assign(shapes.begin(), shapes.end());
  }

 private:
  // The returned reference stays good when m_shapes grows, because the vector moves only its
  // pointers and not the shapes.
  Shape& Make(drawing::ModelType type, ShapeId id = ShapeId::New);
  Shape& MakeTopLevel(drawing::ModelType type, const ShapeDestination& destination,
                      ShapeId id = ShapeId::New);
  // Fails when the parent has no inner group; child then keeps the value it had.
  HRESULT MakeChild(drawing::ModelType type, AbstractShape& parent, AbstractShape*& child,
                    ShapeId id = ShapeId::New);
  /// The collection of text-box stories, found once: every box asks for it.
  const RangeCollection& TextBoxStories();

  Document& m_document;
  // Each shape made here is given this allocator, and Owns recognises a shape by it, so replacing
  // it would disown the earlier shapes.
  ComPtr<INTxHostIdAllocator> m_ids;
  ComPtr<MediaManager> m_media = MakeCom<MediaManager>();
  ComPtr<DrawingDataManager> m_data = MakeCom<DrawingDataManager>();
  std::vector<WStr> m_keptStrings;
  // This and m_ids must stay declared above m_background. Members are set up in the order of
  // declaration, and the initialiser of m_background calls Make, which uses both.
  std::vector<ComPtr<Shape>> m_shapes;
  // Holds a reference to each layout made by CreateAnchoredShape, so a layout stays when the
  // caller lets go of it.
  std::vector<ComPtr<Layout>> m_layouts;
  Shape& m_background;
  // Indexed by ShapeLayer. The constructor's body fills both places, so GetLayer must not be
  // called before that.
  std::array<ComPtr<ShapeList>, 2> m_layers;
  std::vector<ComPtr<INTxHostShape>> m_selection;
  // Not counted, so it does not keep the collection alive.
  const RangeCollection* m_textBoxStories = nullptr;
};

}  // namespace inlet::host
