// The step of the import that reads the font table.
#pragma once

namespace inlet {

class NDxDocument;

/// Registers the document's fonts with the host, and hands over the embedded ones.
void ReadFontTableStep(NDxDocument& document);

}  // namespace inlet
