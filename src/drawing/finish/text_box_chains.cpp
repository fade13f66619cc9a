#include "drawing/finish/text_box_chains.h"

#include <algorithm>

#include "drawing/import_state.h"

namespace inlet {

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

}  // namespace inlet
