/*
 * Makes the shapes of a document, holds them in m_shapes and hands each the same id allocator. The
 * create methods for shapes all lead to Make: MakeTopLevel may also add the shape to a layer, and
 * MakeChild puts it into the parent's inner group. Layouts are made separately, on an anchor
 * character that is already in the text.
 */
#include "host/drawing/drawing_layer.h"

#include <algorithm>
#include <unordered_set>

#include "host/call_gate.h"
#include "host/document.h"
#include "host/objects/object_service.h"
#include "host/text/range.h"
#include "values/twips.h"

namespace inlet::host {
namespace {

using drawing::ModelType;

/// New ids pass over those that were kept, so that no two shapes share one.
class IdAllocator final : public ComObject<INTxHostIdAllocator, INTxHostIdTable> {
 public:
  // With 1024 and 1025 kept, the first call erases both and returns 1026. The erased ids stay
  // taken, because they now lie below m_nextId.
  uint32_t NewId() override {
    while (m_nextId <= m_mostKept && m_kept.erase(m_nextId) != 0) ++m_nextId;
    return m_nextId++;
  }
  INTxHostIdTable& GetIdTable() override { return *this; }

  bool IsUsable(uint32_t id) override {
    // After NewId has returned 1024 and 1025, the id 1025 is refused, while 500 and 1026 can still
    // be had unless they were kept. Zero is refused in every case.
    return id != 0 && !(id >= kFirstId && id < m_nextId) && !IsKept(id);
  }
  uint32_t Reserve(uint32_t id) override {
    // An id that cannot be had is exchanged for a new one, so the caller must go on with the
    // result and not with the id it asked for.
    if (!IsUsable(id)) return NewId();
    m_kept.insert(id);
    m_mostKept = std::max(m_mostKept, id);
    return id;
  }
  uint32_t MakeShapeId(uint32_t id) override { return id; }

 private:
  static constexpr uint32_t kFirstId = 1024;

  /// Documents keep their low ids, so the new ones soon pass them all and need not look.
  bool IsKept(uint32_t id) const { return id <= m_mostKept && m_kept.contains(id); }

  // Every id from the first up to the next is used; of the others, those that were kept.
  uint32_t m_nextId = kFirstId;
  std::unordered_set<uint32_t> m_kept;
  // Never goes down, even when NewId erases the largest kept id. It is an upper bound, which is
  // all that the short cuts in NewId and IsKept need.
  uint32_t m_mostKept = 0;
};

/// The top-level shapes of both layers, as they were when it was made.
class AutoShapes final : public ComObject<INTxAutoShapes> {
 public:
  void Append(const ShapeList& layer) {
    m_shapes.insert(m_shapes.end(), layer.GetShapes().begin(), layer.GetShapes().end());
  }

  HRESULT GetCount(int32_t& count) override {
    ADMIT_CALL();
    count = static_cast<int32_t>(m_shapes.size());
    return S_OK;
  }

  HRESULT Item(int32_t number, ComPtr<INTxHostShape>& shape) override {
    ADMIT_CALL();
    // Numbers count from 1, so with three shapes 1 to 3 are valid and both 0 and 4 are refused.
    if (number < 1 || std::cmp_greater(number, m_shapes.size())) return RefuseCall("no such shape");
    shape = static_cast<Shape*>(m_shapes[number - 1]);
    return S_OK;
  }

 private:
  // Borrowed pointers: the list does not keep the shapes alive, so it must not be used after the
  // drawing layer is gone.
  std::vector<drawing::AbstractShape*> m_shapes;
};

}  // namespace

DrawingLayer::DrawingLayer(Document& document)
    : m_document(document), m_ids(MakeCom<IdAllocator>()), m_background(Make(ModelType::Shape)) {
  for (size_t i = 0; i < m_layers.size(); ++i) {
    // The containers are made by Make like other shapes and so land in m_shapes too, where
    // FindShape passes over them.
    m_layers[i] = MakeCom<ShapeList>(Make(ModelType::Container), static_cast<int32_t>(i));
  }
}

INTxHostControlSite* DrawingLayer::GetControlSite() { return &m_document.Get<ObjectService>(); }

bool DrawingLayer::Owns(INTxHostShape& shape) const {
  // Every shape that this layer makes, and only those, shares its ids.
  return shape.GetIdAllocator() == m_ids.Get();
}

Shape& DrawingLayer::Make(ModelType type, ShapeId id) {
  return *m_shapes.emplace_back(MakeCom<Shape>(type, *m_ids, id));
}

Shape& DrawingLayer::MakeTopLevel(ModelType type, const ShapeDestination& destination, ShapeId id) {
  Shape& shape = Make(type, id);
  // A shape whose destination has a shape parent joins no layer, but m_shapes holds it all the
  // same.
  if (!destination.hasShapeParent) GetLayer(destination.layer).Add(shape);
  return shape;
}

HRESULT DrawingLayer::MakeChild(ModelType type, AbstractShape& parent, AbstractShape*& child,
                                ShapeId id) {
  // The cast requires a parent made by this host. The group is looked up before Make runs, so a
  // refused parent leaves no stray shape in m_shapes and does not touch child.
  AbstractShape* group = static_cast<Shape&>(parent).GetInnerGroup();
  if (!group) return RefuseCall("the shape cannot have children");
  child = &Make(type, id);
  group->addChild(*child);
  return S_OK;
}

HRESULT DrawingLayer::CreateHostShape(const ShapeDestination& destination, AbstractShape*& shape) {
  ADMIT_CALL();
  shape = &MakeTopLevel(ModelType::Shape, destination);
  return S_OK;
}

HRESULT DrawingLayer::CreateHostGroup(const ShapeDestination& destination, AbstractShape*& group) {
  ADMIT_CALL();
  group = &MakeTopLevel(ModelType::Group, destination);
  return S_OK;
}

HRESULT DrawingLayer::CreateCanvas(ShapeLayer layer, AbstractShape*& canvas) {
  ADMIT_CALL();
  canvas = &MakeTopLevel(ModelType::Canvas, {layer});
  // The inner group and the background join no layer themselves: the group becomes a child of the
  // canvas, and one background is set on both.
  Shape& innerGroup = Make(ModelType::Group);
  Shape& background = Make(ModelType::Shape);
  canvas->addChild(innerGroup);
  canvas->setCanvasBackground(background);
  innerGroup.setCanvasBackground(background);
  return S_OK;
}

HRESULT DrawingLayer::CreateChildShape(AbstractShape& parent, AbstractShape*& shape) {
  ADMIT_CALL();
  return MakeChild(ModelType::Shape, parent, shape);
}

HRESULT DrawingLayer::CreateChildGroup(AbstractShape& parent, AbstractShape*& group) {
  ADMIT_CALL();
  return MakeChild(ModelType::Group, parent, group);
}

HRESULT DrawingLayer::CreateShapeFromVml(VmlShapeKind kind, AbstractShape& parent,
                                         AbstractShape*& shape) {
  ADMIT_CALL();
  const HRESULT result =
      MakeChild(kind.isGroup ? ModelType::Group : ModelType::Shape, parent, shape, ShapeId::Later);
  // MakeChild sets the pointer only on success, so it must not be followed after a refusal.
  if (Succeeded(result)) shape->setVmlShapeType(kind.type);
  return result;
}

HRESULT DrawingLayer::CreateTopLevelVmlShape(VmlShapeKind kind, const ShapeDestination& destination,
                                             AbstractShape*& shape) {
  ADMIT_CALL();
  shape = &MakeTopLevel(kind.isGroup ? ModelType::Group : ModelType::Shape, destination,
                        ShapeId::Later);
  shape->setVmlShapeType(kind.type);
  return S_OK;
}

HRESULT DrawingLayer::CreateAnchoredShape(INTxHostRange& range, bool isInline,
                                          ComPtr<INTxShapeLayout>& layout) {
  ADMIT_CALL();
  auto& anchor = static_cast<Range&>(range);
  const TextRange place = anchor.Get();
  const SpecialChar expected = isInline ? SpecialChar::InlineShape : SpecialChar::FloatingShape;
  // The anchor character must be in the text before the layout is made, and it must be the one
  // that isInline calls for: a floating mark with isInline true is refused. The length is tested
  // first, so no character is read for an empty range.
  if (place.length != 1 ||
      anchor.GetStory().CharAt(place.start) != static_cast<char16_t>(expected)) {
    return RefuseCall("a shape is not anchored at its character");
  }
  layout = m_layouts.emplace_back(MakeCom<Layout>(anchor, isInline));
  return S_OK;
}

HRESULT DrawingLayer::SetShapeExtent(INTxHostShape& shape, LayoutExtent extent) {
  ADMIT_CALL();
  // The extent comes in twips and the shape keeps EMU, 635 to a twip: a width of 1440 becomes
  // 914400.
  shape.GetDrawingShape().properties().size = {TwipsToEmu(extent.width), TwipsToEmu(extent.height)};
  return S_OK;
}

HRESULT DrawingLayer::NewSizeInfo(ComPtr<INTxHostSizeInfo>& info) {
  ADMIT_CALL();
  info = MakeCom<SizeInfo>();
  return S_OK;
}

HRESULT DrawingLayer::NewHorizontalRuleInfo(ComPtr<INTxHostRuleInfo>& info) {
  ADMIT_CALL();
  info = MakeCom<RuleInfo>();
  return S_OK;
}

HRESULT DrawingDataManager::SetShapeDefaults(const Defaults& defaults) {
  ADMIT_CALL();
  m_defaults = defaults;
  return S_OK;
}

void DrawingLayer::KeepString(WStrView text) {
  if (std::ranges::find(m_keptStrings, text) == m_keptStrings.end())
    m_keptStrings.emplace_back(text);
}

ComPtr<INTxAutoShapes> DrawingLayer::ListShapes() const {
  const auto all = MakeCom<AutoShapes>();
  // Numbers run on from one layer to the next: with three shapes in the first, the first shape of
  // the second is Item 4.
  for (const ComPtr<ShapeList>& layer : m_layers) all->Append(*layer);
  return all;
}

Shape* DrawingLayer::FindShape(uint32_t id) const {
  for (const ComPtr<Shape>& shape : m_shapes) {
    // Children are in m_shapes beside their parents, so this flat search needs no descent into
    // groups.
    if (shape->shapeId() == id && shape->modelType() != drawing::ModelType::Container) {
      return shape.Get();
    }
  }
  return nullptr;
}

}  // namespace inlet::host
