// Everything that the host holds, as one JSON object.
#pragma once

#include "cli/json/json.h"
#include "platform/host/import.h"

namespace inlet::cli {

struct ImportOutcome {
  std::optional<FormatId> format;
  HRESULT result = S_OK;
  /// Only for a content-only import.
  const NTxCaptureObject* capture = nullptr;
};

void PrintJson(std::ostream& out, const host::Document& document, const ImportOutcome& outcome);

/// The members that describe a document's content.
void WriteContent(Json& json, const host::Document& document);

}  // namespace inlet::cli
