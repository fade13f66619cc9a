// The seam for drawing content that the filter does not import yet. Nothing here writes to the
// host. Text inside shapes, the VML shape defaults and layouts of the settings, OLE objects and
// controls have no entry at all.
#pragma once

#include "platform/os/hresult.h"

namespace inlet {

class NTxDocumentImporter;

/// A w:pict or a w:object only counts as progress.
void ImportVmlPicture(NTxDocumentImporter& importer);

// These three leave their frame empty. That is no failure: the frame is placed, and the later
// shapes of its group are kept.

inline HRESULT ReadChart() { return S_FALSE; }
inline HRESULT ReadSmartArt() { return S_FALSE; }
inline HRESULT ReadInk() { return S_FALSE; }

}  // namespace inlet
