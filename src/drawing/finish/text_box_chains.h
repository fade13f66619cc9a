// Links the text boxes through which one text flows, once all of them are known.
#pragma once

namespace inlet {

class NTxDrawingImportState;

/// Each chain runs from its head through its other boxes in the order of their sequence numbers.
void LinkDmlTextBoxChains(NTxDrawingImportState& state);

}  // namespace inlet
