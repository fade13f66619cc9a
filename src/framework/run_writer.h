// Writes the items of one run into a story.
#pragma once

namespace inlet {

class NTxDocumentImporter;
class NTxStoryContext;
struct NTxRunList;

void FlushRunList(NTxDocumentImporter& importer, NTxStoryContext& story, NTxRunList& runList);

}  // namespace inlet
