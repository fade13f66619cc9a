// Takes the place of the story in a content-only import: it hands formatting to the host's capture
// object and writes no text.
#pragma once

#include "platform/host/import.h"

namespace inlet {

namespace wml {
struct WmlDrawing;
}

namespace vml {
class NVmlPicture;
}

class NTxDocumentImporter;
class NTxPendingParagraph;

class NTxCaptureTarget {
 public:
  explicit NTxCaptureTarget(NTxDocumentImporter& importer);

  /// Only the first paragraph counts.
  void CaptureParagraph(NTxPendingParagraph& paragraph);
  void CaptureSectionBag(lum::NPropertyBagRef sectionBag);

 private:
  void CaptureParagraphBags(NTxPendingParagraph& paragraph);
  /// Gives the drawing's formatting to each shape of a tree, children before their group.
  void RegisterDmlShapeTree(INTxHostShape& shape, const wml::WmlDrawing& drawing);
  /// The same for the first shape of a w:pict or w:object.
  void RegisterVmlShapeTree(INTxHostShape& shape, vml::NVmlPicture& picture);

  NTxDocumentImporter& m_importer;
  NTxCaptureObject* m_capture;
  bool m_hasSeenParagraph = false;
};

}  // namespace inlet
