// Hands an equation to the host, which keeps it beside the text.
#pragma once

namespace inlet {

class NTxDocumentImporter;
class NTxStoryContext;

namespace wml {
struct WmlEquation;
}

/// At the story's position, which does not move. A host without equations gets nothing.
void InsertMathItem(NTxDocumentImporter& importer, const NTxStoryContext& story,
                    const wml::WmlEquation& equation);

}  // namespace inlet
