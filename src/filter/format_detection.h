// Tells a package's format from the content type of its main part.
#pragma once

#include "platform/host/import.h"

namespace inlet {

/// `format` is the format asked for, and on success the one found. `FormatId::Any` accepts all, and
/// `FormatId::SecondDocument` accepts all and answers in the second family.
HRESULT DetectWordFormat(const NTxImportSource& source, INTxImportSite* site, FormatId& format);

}  // namespace inlet
