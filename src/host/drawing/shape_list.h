// One of the document's two layers: its top-level shapes, from the back to the front.
#pragma once

#include <vector>

#include "host/drawing/shape.h"
#include "platform/host/drawing_layer.h"

namespace inlet::host {

class ShapeList final : public ComObject<INTxHostLayerItem, INTxHostShapeList> {
 public:
  ShapeList(Shape& container, int32_t position) : m_container(container), m_position(position) {}

  INTxHostShapeList* GetShapeList() override { return this; }
  int32_t GetPositionValue() override { return m_position; }

  int32_t GetCount() override { return static_cast<int32_t>(GetShapes().size()); }
  HRESULT GetItem(int32_t index, ComPtr<INTxHostShape>& shape) override;
  HRESULT BeginReorder() override;
  HRESULT MoveItem(INTxHostShape& shape, int32_t index) override;
  /// Shapes that were not moved, or lost their index to another, fill the gaps in their old order.
  HRESULT EndReorder() override;

  void Add(Shape& shape) { m_container.addChild(shape); }
  const std::vector<drawing::AbstractShape*>& GetShapes() const { return m_container.children(); }

 private:
  /// Each move as it was asked for; of the moves of one shape, the last counts.
  using Moves = std::vector<std::pair<const drawing::AbstractShape*, size_t>>;

  Shape& m_container;
  int32_t m_position;
  std::optional<Moves> m_moves;  // present while a reorder is open
};

}  // namespace inlet::host
