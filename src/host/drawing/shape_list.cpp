/*
 * Shows the children of a container as an indexed list and reorders them in one batch.
 * BeginReorder opens the batch, MoveItem only notes wishes, and EndReorder turns them into one new
 * order for the container. Until then the indexes keep their meaning, since no child has moved.
 */
#include "host/drawing/shape_list.h"

#include <algorithm>

#include "host/call_gate.h"

namespace inlet::host {

HRESULT ShapeList::GetItem(int32_t index, ComPtr<INTxHostShape>& shape) {
  ADMIT_CALL();
  if (index < 0 || index >= GetCount()) return E_INVALIDARG;
  shape = static_cast<Shape*>(GetShapes()[index]);
  return S_OK;
}

HRESULT ShapeList::BeginReorder() {
  ADMIT_CALL();
  // A reorder mostly moves each shape once.
  m_moves.emplace().reserve(GetShapes().size());
  return S_OK;
}

HRESULT ShapeList::MoveItem(INTxHostShape& shape, int32_t index) {
  ADMIT_CALL();
  if (!m_moves) return RefuseCall("no reorder is open");
  const drawing::AbstractShape& item = shape.GetDrawingShape();
  // Only direct children of this container may move; a shape inside a group is refused.
  if (item.parentShape() != &m_container || index < 0 || index >= GetCount()) {
    return RefuseCall("a shape is moved out of its layer");
  }
  m_moves->emplace_back(&item, index);
  return S_OK;
}

HRESULT ShapeList::EndReorder() {
  ADMIT_CALL();
  if (!m_moves) return RefuseCall("no reorder is open");
  Moves& moves = *m_moves;
  const std::vector<drawing::AbstractShape*>& shapes = GetShapes();
  // Where every shape is moved to where it stands, those that are not moved keep their places too.
  const bool isUnchanged = std::ranges::all_of(moves, [&](const Moves::value_type& move) {
    // The bound is checked again because the children may have changed since the move was noted.
    return move.second < shapes.size() && shapes[move.second] == move.first;
  });
  if (isUnchanged) {
    m_moves.reset();
    return S_OK;
  }
  // The sort must be stable: it keeps the moves of one shape in the order of the calls, so the one
  // just before upper_bound is the last.
  std::ranges::stable_sort(moves, {}, &Moves::value_type::first);
  const auto lastMoveOf = [&](const drawing::AbstractShape* shape) -> const size_t* {
    const auto after = std::ranges::upper_bound(moves, shape, {}, &Moves::value_type::first);
    return after != moves.begin() && std::prev(after)->first == shape ? &std::prev(after)->second
                                                                      : nullptr;
  };
  std::vector<drawing::AbstractShape*> order(GetShapes().size());
  std::vector<drawing::AbstractShape*> unmoved;
  for (drawing::AbstractShape* shape : GetShapes()) {
    const size_t* move = lastMoveOf(shape);
    // Of two shapes that want one place, the one now further back gets it: with A, B, C, D and
    // both D and A sent to 0, A takes 0 and B, C, D fill the rest.
    if (move && *move < order.size() && !order[*move]) {
      order[*move] = shape;
    } else {
      unmoved.push_back(shape);
    }
  }
  auto next = unmoved.begin();
  for (drawing::AbstractShape*& slot : order) {
    // There are as many gaps as unmoved shapes, so next cannot run past the end.
    if (!slot) slot = *next++;
  }
  m_container.reorderChildren(std::move(order));
  m_moves.reset();
  return S_OK;
}

}  // namespace inlet::host
