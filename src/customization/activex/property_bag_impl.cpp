#include "customization/activex/property_bag_impl.h"

#include "platform/os/class_table.h"
#include "platform/os/std_font.h"

namespace inlet {
namespace {

/// Stores the object as the type that the caller's value (or the value that it points to) has.
HRESULT StoreObjectInVariant(IUnknown& object, VARIANT& value) {
  VARIANT* target = &value;
  if (const ByRef* reference = value.Get<ByRef>(); reference && reference->type == VT_VARIANT) {
    target = static_cast<VARIANT*>(reference->address);
  }
  switch (target->Type()) {
    case VT_UNKNOWN: *target = VARIANT(ComPtr<IUnknown>(&object)); return S_OK;
    case VT_DISPATCH: {
      auto dispatch = Query<IDispatch>(&object);
      if (!dispatch) return E_NOINTERFACE;
      *target = VARIANT(std::move(dispatch));
      return S_OK;
    }
    default: return S_OK;
  }
}

HRESULT LoadFromStream(IStream& stream, ComPtr<IUnknown>& object) {
  const HRESULT result = stream.Seek(0, SeekOrigin::Start);
  return Failed(result) ? result : OleLoadFromStream(stream, object);
}

HRESULT LoadFromStorage(IStorage& storage, ComPtr<IUnknown>& object) {
  GUID classId;
  HRESULT result = ReadClassStg(storage, classId);
  ComPtr<IUnknown> made;
  if (Succeeded(result)) result = CoCreateInstance(classId, made);
  if (Failed(result)) return result;
  const auto persistence = Query<IPersistStorage>(made.Get());
  if (!persistence) return E_NOINTERFACE;
  result = persistence->Load(storage);
  if (Succeeded(result)) object = std::move(made);
  return result;
}

}  // namespace

HRESULT PropertyBagImpl::Read(WStrView name, VARIANT& value, IUnknown* /*errorLog*/) {
  const auto found = m_properties.find(WStr(name));
  if (found == m_properties.end()) return E_INVALIDARG;
  return MaterialiseValue(found->second, value);
}

HRESULT PropertyBagImpl::Write(WStrView /*name*/, const VARIANT& /*value*/) {
  return E_NOINTERFACE;
}

void PropertyBagImpl::FillFromProperties(const NDxOcxProperty& bag) {
  for (const auto& [name, child] : bag.children) {
    NDxOcxProperty copy;
    if (child.kind != NDxOcxProperty::Kind::Bag) {
      copy.kind = child.kind;
      copy.text = child.text;
      copy.stream = child.stream;
      copy.storage = child.storage;
    }
    Add(name, std::move(copy));
  }
}

HRESULT PropertyBagImpl::MaterialiseValue(const NDxOcxProperty& property, VARIANT& value) const {
  using enum NDxOcxProperty::Kind;
  ComPtr<IUnknown> object;
  HRESULT result = E_FAIL;
  switch (property.kind) {
    case String:
      if (property.text.empty()) return E_FAIL;
      value = VARIANT(Bstr(property.text));
      return S_OK;
    case Stream:
      if (property.stream) result = LoadFromStream(*property.stream, object);
      break;
    case Storage:
      if (property.storage) result = LoadFromStorage(*property.storage, object);
      break;
    case Bag: {
      result = CoCreateInstance(CLSID_StdFont, object);
      if (Failed(result)) return result;
      const auto persistence = Query<IPersistPropertyBag>(object.Get());
      if (!persistence) return E_NOINTERFACE;
      const auto bag = MakeCom<PropertyBagImpl>();
      bag->FillFromProperties(property);
      result = persistence->Load(*bag, nullptr);
      break;
    }
    case None: return E_FAIL;
  }
  return Failed(result) ? result : StoreObjectInVariant(*object, value);
}

}  // namespace inlet
