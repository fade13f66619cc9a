// What is to be imported, in one of the three forms in which the plug-in takes it.
#pragma once

#include "platform/host/import.h"
#include "platform/os/storage.h"

namespace inlet::host {

/// The plug-in knows a source by its address, so one object serves the format check and the import.
class Source {
 public:
  explicit Source(WStr path) : m_path(std::move(path)) {}
  explicit Source(ComPtr<IStream> stream) : m_stream(std::move(stream)) {}
  explicit Source(ComPtr<IStorage> storage) : m_storage(std::move(storage)) {}

  /// A new storage that holds a copy of the package, as a compound document would.
  static HRESULT WrapInStorage(IStream& package, ComPtr<IStorage>& storage);

  NTxImportSource Describe() const;

 private:
  WStr m_path;
  ComPtr<IStream> m_stream;
  ComPtr<IStorage> m_storage;
};

}  // namespace inlet::host
