// Keeps a package from the format check to the import that follows, so that it is opened once.
#pragma once

#include <map>
#include <mutex>

#include "platform/host/import.h"
#include "platform/lum/wml/word_process_document.h"
#include "platform/os/file_identity.h"

namespace inlet {

/// The key is the source's pointer. As a host may reuse a pointer for another source, an entry
/// also remembers what the pointer stood for.
class NTxPackageCache {
 public:
  using Package = std::shared_ptr<wml::WordProcessDocument>;

  /// The cache of the plug-in. What it still holds is released when the plug-in is unloaded.
  static NTxPackageCache& Instance();

  /// Null, and the entry dropped, when the source is no longer what it was.
  Package Find(const NTxImportSource& source);
  void Insert(const NTxImportSource& source, Package package);
  void Drop(const NTxImportSource& source);

 private:
  struct SourceState {
    static SourceState Of(const NTxImportSource& source);
    bool operator==(const SourceState&) const = default;

    SourceKind kind{};
    WStr path;
    std::optional<FileIdentity> file;
    ComPtr<IUnknown> object;  // held, so that no other object gets its address
    uint64_t streamSize = 0;
  };

  struct Entry {
    SourceState state;
    Package package;
  };

  std::mutex m_mutex;
  std::map<const void*, Entry> m_entries;
};

}  // namespace inlet
