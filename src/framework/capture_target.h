// Takes the place of the story in a content-only import: it hands formatting to the host's capture
// object and writes no text.
#pragma once

#include "platform/host/import.h"

namespace inlet {

class NTxDocumentImporter;
class NTxPendingParagraph;

class NTxCaptureTarget {
 public:
  explicit NTxCaptureTarget(NTxDocumentImporter& importer);

  /// Only the first paragraph counts.
  void CaptureParagraph(NTxPendingParagraph& paragraph);

 private:
  void CaptureParagraphBags(NTxPendingParagraph& paragraph);

  NTxCaptureObject* m_capture;
  bool m_hasSeenParagraph = false;
};

}  // namespace inlet
