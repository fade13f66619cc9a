// The frame of an import of a package that holds only a drawing: the graphics clipboard package,
// and the package that a legacy drawing object keeps.
#pragma once

#include "platform/host/import.h"

namespace inlet {

/// The source must be a stream. May throw; the server is stopped either way.
HRESULT ImportGvmlPackage(const NTxImportSource& source, INTxImportTarget& target);
HRESULT ImportMetroBlob(const NTxImportSource& source, INTxImportTarget& target);

}  // namespace inlet
