// Writes a pending paragraph into a story: its items in order, then its mark.
#pragma once

namespace inlet {

class NTxDocumentImporter;
class NTxPendingParagraph;
class NTxStoryContext;

void WriteIntoStory(NTxDocumentImporter& importer, NTxStoryContext& story,
                    NTxPendingParagraph& paragraph);

}  // namespace inlet
