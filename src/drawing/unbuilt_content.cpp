#include "drawing/unbuilt_content.h"

#include <cstdint>

#include "framework/importer.h"
#include "platform/lum/problems.h"

namespace inlet {
namespace {

constexpr uint64_t kProgressPerVmlPicture = 300;

/// The problem names no part, so that it is kept once for the whole document.
HRESULT LeaveOut(const char* reason) {
  lum::ReportProblem({"", reason, E_NOTIMPL});
  return S_FALSE;
}

}  // namespace

void ImportVmlPicture(NTxDocumentImporter& importer) {
  importer.ReportCharProgress(kProgressPerVmlPicture);
  LeaveOut("VML drawings and embedded objects are not imported");
}

}  // namespace inlet
