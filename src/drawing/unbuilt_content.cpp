#include "drawing/unbuilt_content.h"

#include "framework/importer.h"

namespace inlet {

void ImportVmlPicture(NTxDocumentImporter& importer) {
  constexpr uint64_t kProgressPerVmlPicture = 300;
  importer.ReportCharProgress(kProgressPerVmlPicture);
}

}  // namespace inlet
