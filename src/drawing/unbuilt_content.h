// The seam for drawing content that the filter does not import yet: VML pictures and shapes, OLE
// objects and controls, charts, diagrams, ink, and the text inside shapes.
#pragma once

#include "platform/os/hresult.h"

namespace inlet {

class NTxDocumentImporter;

/// A w:pict or a w:object writes nothing.
void SkipVmlPicture(NTxDocumentImporter& importer);

/// What reading a chart, a diagram or ink into its shape answers. It is no failure, so the frame is
/// placed empty and the later shapes of its group are kept.
inline constexpr HRESULT kFrameLeftEmpty = S_FALSE;

}  // namespace inlet
