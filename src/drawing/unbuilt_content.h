// The seam for drawing content that the filter does not import yet. Nothing here writes to the
// host: each kind of content only leaves a problem, one however often it occurs.
#pragma once

#include "platform/os/hresult.h"

namespace inlet {

class NTxDocumentImporter;

/// OLE objects and ActiveX controls keep the picture that the document shows for them.
void ShowObjectsAsPictures();

}  // namespace inlet
