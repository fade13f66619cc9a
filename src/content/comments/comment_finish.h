// Anchors the comments in the finished main text: each gets its mark, its range and its data.
#pragma once

namespace inlet {

class NTxDocumentImporter;
class NTxDocxCommentManager;

void FinishComments(NTxDocumentImporter& importer, NTxDocxCommentManager& manager);

}  // namespace inlet
