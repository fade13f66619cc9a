// The seam for drawing content that the filter does not import yet. Nothing here writes to the
// host: each kind of content only leaves a problem, one however often it occurs.
#pragma once

#include "platform/os/hresult.h"

namespace inlet {

class NTxDocumentImporter;

/// A w:pict or a w:object.
void ImportVmlPicture(NTxDocumentImporter& importer);

}  // namespace inlet
