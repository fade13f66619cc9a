// The ways in which an object loads itself from what a document keeps of it.
#pragma once

#include "platform/os/storage.h"
#include "platform/os/variant.h"

namespace inlet {

/// Named values that an object reads itself from.
struct IPropertyBag : IUnknown {
  static constexpr GUID kIid = "{55272A00-42CB-11CE-8135-00AA004BB851}"_guid;

  /// `value` comes with the type that the reader would like; the bag may give another.
  virtual HRESULT Read(WStrView name, VARIANT& value, IUnknown* errorLog) = 0;
  virtual HRESULT Write(WStrView name, const VARIANT& value) = 0;
};

struct IPersistPropertyBag : IUnknown {
  static constexpr GUID kIid = "{37D84F60-42CB-11CE-8135-00AA004BB851}"_guid;

  virtual HRESULT Load(IPropertyBag& bag, IUnknown* errorLog) = 0;
};

struct IPersistStream : IUnknown {
  static constexpr GUID kIid = "{00000109-0000-0000-C000-000000000046}"_guid;

  /// Reads from the stream's position on.
  virtual HRESULT Load(IStream& stream) = 0;
};

struct IPersistStorage : IUnknown {
  static constexpr GUID kIid = "{0000010A-0000-0000-C000-000000000046}"_guid;

  virtual GUID GetClassID() = 0;
  /// True until the first save is completed.
  virtual bool IsDirty() = 0;
  virtual HRESULT Load(IStorage& storage) = 0;
  virtual HRESULT Save(IStorage& storage) = 0;
  virtual HRESULT SaveCompleted() = 0;
};

/// The class that a storage names.
inline HRESULT ReadClassStg(IStorage& storage, GUID& classId) { return storage.GetClass(classId); }

}  // namespace inlet
