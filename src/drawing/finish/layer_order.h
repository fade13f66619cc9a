// Sorts the host's layers by the heights that the shapes were given one by one.
#pragma once

#include "platform/host/drawing_layer.h"

namespace inlet {

class NTxDocumentImporter;

bool IsLayerOrderingWanted(const NTxDocumentImporter& importer);

/// Shapes behind the text come first, then those in line with it, then the others; each of the
/// three by height, and at one height in the order in which they were made.
void OrderAnchoredShapes(INTxHostLayerItem& layer);

}  // namespace inlet
