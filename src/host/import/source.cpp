#include "host/import/source.h"

namespace inlet::host {

HRESULT Source::WrapInStorage(IStream& package, ComPtr<IStorage>& storage) {
  ComPtr<IStream> copy;
  HRESULT result = StgCreateDocfile(storage);
  if (Succeeded(result)) result = storage->CreateStream(kPackageStreamName, copy);
  return Succeeded(result) ? package.CopyTo(*copy, UINT64_MAX) : result;
}

NTxImportSource Source::Describe() const {
  if (m_stream) return {SourceKind::Stream, m_stream.Get()};
  if (m_storage) return {SourceKind::Storage, m_storage.Get()};
  return {SourceKind::Path, const_cast<char16_t*>(m_path.c_str())};
}

}  // namespace inlet::host
