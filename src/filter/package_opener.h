// Turns a source of any kind into an opened package, through the cache.
#pragma once

#include "platform/host/import.h"
#include "platform/lum/wml/word_process_document.h"

namespace inlet {

struct OpenedPackage {
  std::shared_ptr<wml::WordProcessDocument> package;
  HRESULT result = E_UNEXPECTED;  // a failure exactly when there is no package
};

/// The package stays in the cache until its source is dropped.
OpenedPackage OpenPackageBySource(const NTxImportSource& source, FormatId format,
                                  INTxImportSite* site);

void DropCachedPackage(const NTxImportSource& source);

}  // namespace inlet
