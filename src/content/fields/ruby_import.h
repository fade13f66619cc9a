// Queues a phonetic guide as an EQ field that overstrikes the base text with raised text. The field
// is all instruction and has no result.
#pragma once

namespace inlet {

class NDxDocument;
class NTxPendingParagraph;
struct NTxRunList;

namespace wml {
struct Ruby;
}

/// `runList` is that of the run that holds the ruby. Returns the list in which that run goes on.
NTxRunList& ImportRuby(NDxDocument& document, NTxPendingParagraph& paragraph, wml::Ruby& ruby,
                       NTxRunList& runList);

}  // namespace inlet
