#include "drawing/finish/text_box_chains.h"

#include <algorithm>
#include <map>
#include <set>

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
  std::map<INTxHostShape*, INTxHostShape*> nextOf;
  std::set<INTxHostShape*> followers;
  for (const auto& [id, box] : state.vmlTextBoxLinks) {
    INTxHostShape* next = state.GetFirstShapeForId(id);
    if (!next || next == box || followers.contains(next) || nextOf.contains(box)) continue;
    if (GetShapeChainKey(*box) != GetShapeChainKey(*next)) continue;
    bool isLoop = false;
    for (auto at = nextOf.find(next); at != nextOf.end() && !isLoop; at = nextOf.find(at->second)) {
      isLoop = at->second == box;
    }
    if (isLoop) continue;
    context.LinkTextBoxes(*box, *next);
    nextOf[box] = next;
    followers.insert(next);
  }
}

}  // namespace inlet
