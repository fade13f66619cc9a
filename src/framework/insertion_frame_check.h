// Some text boxes cannot take everything that may be pasted into them.
#pragma once

namespace inlet {

class NTxDocumentImporter;

/// Whether the insertion position lies in a text box that takes no objects.
bool IsResizableOrRotatedTextBox(NTxDocumentImporter& importer);

/// Whether the current story takes a table. If not, the user is told why.
bool CheckTablePaste(NTxDocumentImporter& importer);

}  // namespace inlet
