#include "host/import/import.h"

#include "host/application.h"
#include "host/document.h"
#include "host/import/import_site.h"

namespace inlet::host {

HRESULT DetectFormat(Document& document, const Source& source, FormatId& format) {
  const NTxImportSource descriptor = source.Describe();
  return document.GetOwner().GetPlugin().formatCorrect(&descriptor, &document.Get<ImportSite>(),
                                                       &format);
}

HRESULT Import(Document& document, const Source& source, const ImportOptions& options) {
  const NTxImportSource descriptor = source.Describe();
  const auto target = MakeCom<ImportTarget>(document, options);
  return document.GetOwner().GetPlugin().builtinImport(options.format, &document.Get<ImportSite>(),
                                                       &descriptor, target.Get());
}

}  // namespace inlet::host
