// Hands the marks around inserted and deleted content controls to their manager.
#pragma once

namespace inlet {

class NDxDocument;
class NTxPendingParagraph;

namespace wml {
struct WmlSdtRevMark;
}

/// Inside a paragraph the mark waits for its turn; between paragraphs `paragraph` is null.
void ImportSdtRevMark(NDxDocument& document, wml::WmlSdtRevMark& mark,
                      NTxPendingParagraph* paragraph);

}  // namespace inlet
