// The pictures of the bullets of DrawingML text. Only the imports of a package that holds nothing
// but a drawing give them to the lists; in a document they keep their stand-in character.
#pragma once

#include "drawing/import_state.h"

namespace inlet {

/// Each picture is read once, however many levels show it.
void AttachPictureBullets(const NTxDrawingImportState& state);

/// The host's format of a list picture, by media code.
PictureFormat MapMediaCodeToListPictureFormat(int32_t mediaCode);

}  // namespace inlet
