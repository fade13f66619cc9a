// Makes, at the end of the import, the OLE objects and controls that the VML pictures noted, on
// the first shape made for each.
#pragma once

namespace inlet {

class NTxDrawingImportState;

/// In the order of their shapes' ids. A link is only its text: nothing that it names is opened.
void CreateOleObjects(NTxDrawingImportState& state);
/// In the order of their shapes' ids; a control that the macros do not know takes the smallest
/// index that is free.
void CreateControls(NTxDrawingImportState& state);

}  // namespace inlet
