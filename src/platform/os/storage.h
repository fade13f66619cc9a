// Compound files: trees of named streams and storages, held in memory while they are open.
#pragma once

#include "platform/os/lock_bytes.h"
#include "platform/os/text.h"

namespace inlet {

struct StorageElement {
  WStr name;
  bool isStorage = false;

  bool operator==(const StorageElement&) const = default;
};

/// Names have 1 to 31 units and compare without case. What is opened outlives its storage.
struct IStorage : IUnknown {
  static constexpr GUID kIid = "{0000000B-0000-0000-C000-000000000046}"_guid;

  /// Opening what is not there gives STG_E_FILENOTFOUND; creating replaces what has that name.
  virtual HRESULT OpenStream(WStrView name, ComPtr<IStream>& stream) = 0;
  virtual HRESULT CreateStream(WStrView name, ComPtr<IStream>& stream) = 0;
  virtual HRESULT OpenStorage(WStrView name, ComPtr<IStorage>& storage) = 0;
  virtual HRESULT CreateStorage(WStrView name, ComPtr<IStorage>& storage) = 0;
  virtual HRESULT EnumElements(std::vector<StorageElement>& elements) = 0;

  virtual HRESULT GetClass(GUID& classId) = 0;
  virtual HRESULT SetClass(const GUID& classId) = 0;

  /// Copies the class id and, at any depth, the elements. Storages of one name are merged.
  virtual HRESULT CopyTo(IStorage& target) = 0;
  /// Saves a root storage into the lock bytes that it was created on.
  virtual HRESULT Commit() = 0;
};

/// Loads a compound file, which is never written back. Gives STG_E_INVALIDHEADER for a file of
/// another kind and STG_E_DOCFILECORRUPT for a damaged one.
HRESULT StgOpenStorage(WStrView path, ComPtr<IStorage>& storage);
HRESULT StgOpenStorageOnStream(IStream& file, ComPtr<IStorage>& storage);

/// An empty temporary compound file that has no name and never touches the disk.
HRESULT StgCreateDocfile(ComPtr<IStorage>& storage);

/// An empty compound file that keeps `bytes` alive and replaces their content at each commit.
HRESULT StgCreateDocfileOnILockBytes(ComPtr<ILockBytes> bytes, ComPtr<IStorage>& storage);

}  // namespace inlet
