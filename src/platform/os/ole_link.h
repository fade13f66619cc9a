// OLE objects that link to a file. The file is never read or run: a link is only its path.
#pragma once

#include "platform/os/storage.h"

namespace inlet {

inline constexpr GUID CLSID_StdOleLink = "{00000300-0000-0000-C000-000000000046}"_guid;

struct IOleObject : IUnknown {
  static constexpr GUID kIid = "{00000112-0000-0000-C000-000000000046}"_guid;
};

struct IPersistStorage : IUnknown {
  static constexpr GUID kIid = "{0000010A-0000-0000-C000-000000000046}"_guid;

  virtual GUID GetClassID() = 0;
  /// True until the first save is completed.
  virtual bool IsDirty() = 0;
  virtual HRESULT Save(IStorage& storage) = 0;
  virtual HRESULT SaveCompleted() = 0;
};

/// Gives STG_E_FILENOTFOUND unless something has that path.
HRESULT OleCreateLinkToFile(WStrView path, ComPtr<IOleObject>& link);

/// Writes the object's class id and data into the storage.
HRESULT OleSave(IPersistStorage& object, IStorage& storage);

}  // namespace inlet
