// Queues a run of the document in a pending paragraph.
#pragma once

namespace inlet {

class NDxDocument;
class NTxPendingParagraph;

namespace wml {
struct Run;
}

/// The run's texts are taken over, not copied.
void ImportRun(NDxDocument& document, wml::Run& run, NTxPendingParagraph& paragraph);

}  // namespace inlet
