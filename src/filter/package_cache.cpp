#include "filter/package_cache.h"

#include "platform/os/storage.h"

namespace inlet {

NTxPackageCache::SourceState NTxPackageCache::SourceState::Of(const NTxImportSource& source) {
  SourceState state{source.kind};
  switch (source.kind) {
    case SourceKind::Path:
      state.path = static_cast<const char16_t*>(source.value);
      state.file = GetFileIdentity(state.path);
      break;
    case SourceKind::Stream: {
      auto* stream = static_cast<IStream*>(source.value);
      StreamStat stat;
      stream->Stat(stat);
      state.object = stream;
      state.streamSize = stat.size;
      break;
    }
    case SourceKind::Storage: state.object = static_cast<IStorage*>(source.value); break;
  }
  return state;
}

NTxPackageCache& NTxPackageCache::Instance() {
  static NTxPackageCache cache;
  return cache;
}

NTxPackageCache::Package NTxPackageCache::Find(const NTxImportSource& source) {
  const std::scoped_lock lock(m_mutex);
  const auto found = m_entries.find(source.value);
  if (found == m_entries.end()) return nullptr;
  if (found->second.state == SourceState::Of(source)) return found->second.package;
  m_entries.erase(found);
  return nullptr;
}

void NTxPackageCache::Insert(const NTxImportSource& source, Package package) {
  const std::scoped_lock lock(m_mutex);
  m_entries.insert_or_assign(source.value, Entry{SourceState::Of(source), std::move(package)});
}

void NTxPackageCache::Drop(const NTxImportSource& source) {
  const std::scoped_lock lock(m_mutex);
  m_entries.erase(source.value);
}

}  // namespace inlet
