#include "drawing/unbuilt_content.h"

#include <cstdint>

#include "framework/importer.h"
#include "platform/lum/problems.h"

namespace inlet {
namespace {

/// The problem names no part, so that it is kept once for the whole document.
HRESULT LeaveOut(const char* reason) {
  lum::ReportProblem({"", reason, E_NOTIMPL});
  return S_FALSE;
}

}  // namespace

void ShowObjectsAsPictures() {
  LeaveOut("OLE objects and ActiveX controls are shown as their pictures");
}

}  // namespace inlet
