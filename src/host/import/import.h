// The two things that the host asks of the plug-in. The reasons for a failure, and for anything
// left out, are with `lum::TakeProblems`.
#pragma once

#include "host/import/import_target.h"
#include "host/import/source.h"

namespace inlet::host {

/// `format` is the format asked for and, on success, the one found.
HRESULT DetectFormat(Document& document, const Source& source, FormatId& format);

HRESULT Import(Document& document, const Source& source, const ImportOptions& options = {});

}  // namespace inlet::host
