// Queues a hyperlink as a HYPERLINK field.
#pragma once

namespace inlet {

class NDxDocument;
class NTxPendingParagraph;

namespace wml {
struct Hyperlink;
}

void ImportHyperlink(NDxDocument& document, wml::Hyperlink& link, NTxPendingParagraph& paragraph);

}  // namespace inlet
