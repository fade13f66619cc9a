// OLE objects that link to a file. The file is never read or run: a link is only its path.
#pragma once

#include "platform/os/persist.h"

namespace inlet {

inline constexpr GUID CLSID_StdOleLink = "{00000300-0000-0000-C000-000000000046}"_guid;

struct IOleObject : IUnknown {
  static constexpr GUID kIid = "{00000112-0000-0000-C000-000000000046}"_guid;
};

/// Made from the text of the path alone: nothing is looked up, opened or bound, so a path that
/// names nothing, a device or a pipe all give the same link. An empty path is E_INVALIDARG.
HRESULT OleCreateLinkToFile(WStrView path, ComPtr<IOleObject>& link);

/// Writes the object's class id and data into the storage.
HRESULT OleSave(IPersistStorage& object, IStorage& storage);

}  // namespace inlet
