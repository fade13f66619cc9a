// Reading a file of the file system as a stream.
#pragma once

#include "platform/os/stream.h"
#include "platform/os/text.h"

namespace inlet {

/// Opens for reading only. Gives STG_E_FILENOTFOUND when nothing has that path, and
/// STG_E_ACCESSDENIED for what cannot be read or is no regular file (a folder, a pipe, a device).
HRESULT OpenFileStream(WStrView path, ComPtr<IStream>& stream);

}  // namespace inlet
