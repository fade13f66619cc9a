#include "drawing/finish/text_box_chains.h"

#include <algorithm>
#include <map>
#include <set>
#include <utility>

#include "drawing/host_shapes.h"
#include "drawing/import_state.h"

namespace inlet {
namespace {

/// Story kind k has the positions from k << 28 on.
constexpr int kStoryKindShift = 28;

/// The story whose text holds the shape's anchor; none when that cannot be found.
std::optional<int32_t> GetShapeChainKey(INTxHostShape& shape) {
  INTxHostAnchor* anchor = GetAnchorOfTopShape(shape);
  TextRange location;
  if (!anchor || Failed(anchor->GetLocation(location))) return std::nullopt;
  return location.start >> kStoryKindShift;
}

}  // namespace

void LinkDmlTextBoxChains(NTxDrawingImportState& state) {
  NTxDrawingContext& context = state.GetDrawingContext();
  for (auto& [key, boxes] : state.dmlLinkedTextBoxes) {
    const auto head = state.dmlChainHeads.find(key);
    if (head == state.dmlChainHeads.end()) continue;  // its text is nowhere
    // Boxes of one number keep the order of the file, so that the chain is the same every time.
    std::ranges::stable_sort(boxes, {}, &NTxDrawingImportState::LinkedTextBox::sequence);
    INTxHostShape* previous = head->second;
    for (const NTxDrawingImportState::LinkedTextBox& box : boxes) {
      context.LinkTextBoxes(*previous, *box.shape);
      previous = box.shape;
    }
  }
}

void LinkVmlTextBoxChains(NTxDrawingImportState& state) {
  NTxDrawingContext& context = state.GetDrawingContext();
  // Each box follows one box at most and is followed by one at most, so a box is the head of its
  // chain until it is linked after another; a link that would close a loop runs from a box of the
  // chain that the next box heads.
  std::map<INTxHostShape*, INTxHostShape*> towardHead;  // absent for a head
  std::set<INTxHostShape*> linked;
  const auto headOf = [&](INTxHostShape* box) {
    INTxHostShape* head = box;
    for (auto at = towardHead.find(head); at != towardHead.end(); at = towardHead.find(head)) {
      head = at->second;
    }
    // Later questions about the same boxes go straight to the head.
    for (auto at = towardHead.find(box); at != towardHead.end(); at = towardHead.find(box)) {
      box = std::exchange(at->second, head);
    }
    return head;
  };
  for (const auto& [id, box] : state.vmlTextBoxLinks) {
    INTxHostShape* next = state.GetFirstShapeForId(id);
    if (!next || next == box || towardHead.contains(next) || linked.contains(box)) continue;
    if (GetShapeChainKey(*box) != GetShapeChainKey(*next) || headOf(box) == next) continue;
    context.LinkTextBoxes(*box, *next);
    linked.insert(box);
    towardHead[next] = box;
  }
}

}  // namespace inlet
