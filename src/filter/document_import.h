// The frame of one document import: the core library's server, the importer, the cache.
#pragma once

#include "platform/host/import.h"

namespace inlet {

/// May throw; the server is stopped and the source dropped from the cache either way.
HRESULT ImportWordDocument(FormatId format, INTxImportSite* site, const NTxImportSource& source,
                           INTxImportTarget& target);

}  // namespace inlet
