#include "customization/activex/create_control.h"

#include "customization/activex/property_bag_impl.h"
#include "platform/os/class_table.h"

namespace inlet {
namespace {

constexpr size_t kClassIdSize = sizeof(GUID);

/// Empty when the class id is unknown.
WStr FindProgId(WStrView classIdText) {
  GUID classId;
  WStr progId;
  if (Failed(CLSIDFromString(classIdText, classId)) || Failed(ProgIDFromCLSID(classId, progId))) {
    return {};
  }
  return progId;
}

HRESULT LoadPersistedData(ControlRecord& record, INTxHostOleObject& object) {
  switch (record.persistenceKind) {
    case PersistenceKind::Storage: {
      const auto storage = Query<IStorage>(record.persistedData.Get());
      return storage ? object.LoadFromStorage(*storage, 0) : E_FAIL;
    }
    case PersistenceKind::Stream: {
      const auto stream = Query<IStream>(std::exchange(record.persistedData, nullptr).Get());
      ComPtr<IStream> rest;
      if (!stream) return S_OK;
      const HRESULT result = CopyStreamAfterClsidHeader(*stream, rest);
      return Failed(result) ? result : object.LoadFromStream(*rest);
    }
    case PersistenceKind::PropertyBag: {
      const auto bag = Query<IPropertyBag>(std::exchange(record.persistedData, nullptr).Get());
      return bag ? object.LoadFromPropertyBag(*bag) : S_OK;
    }
  }
  return S_OK;
}

}  // namespace

HRESULT CopyStreamAfterClsidHeader(IStream& stream, ComPtr<IStream>& rest) {
  StreamStat stat;
  HRESULT result = stream.Stat(stat);
  if (Failed(result)) return result;
  Bytes content;
  if (stat.size >= kClassIdSize) {
    result = ReadStreamToHGlobal(stream, kClassIdSize, stat.size - kClassIdSize, content);
    if (Failed(result)) return result;
  }
  rest = CreateMemoryStream(std::move(content));
  return S_OK;
}

HRESULT CreateActiveXControl(ControlRecord& record, INTxHostShape& shape,
                             INTxHostObjectFactory& factory, INTxHostControlSite* site) {
  ComPtr<IUnknown> made;
  const HRESULT result = factory.GetShapeObject(shape, site, made);
  if (Failed(result)) return result;
  const auto object = Query<INTxHostOleObject>(made.Get());
  if (!object) return E_NOINTERFACE;

  object->SetProgId(Bstr(FindProgId(record.classId)));
  object->SetObjectKind(OleObjectKind::Control);
  object->SetObjectFlags(ole_object_flag::kControl);
  const HRESULT loaded = LoadPersistedData(record, *object);
  return Failed(loaded) ? loaded : result;
}

}  // namespace inlet
