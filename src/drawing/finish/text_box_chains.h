// Links the text boxes through which one text flows, once all of them are known.
#pragma once

namespace inlet {

class NTxDrawingImportState;

/// Each chain runs from its head through its other boxes in the order of their sequence numbers.
void LinkDmlTextBoxChains(NTxDrawingImportState& state);
/// Each VML box to the first shape of the id that it names, when both stand in one story. A box
/// that would follow itself, or close a loop, stays where its chain ends.
void LinkVmlTextBoxChains(NTxDrawingImportState& state);

}  // namespace inlet
