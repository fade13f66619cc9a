// The read-only property bag that a control, or its font, loads itself from.
#pragma once

#include "customization/activex/ocx_property.h"
#include "platform/os/com_object.h"
#include "platform/os/persist.h"

namespace inlet {

class PropertyBagImpl final : public ComObject<IPropertyBag> {
 public:
  /// The first property of a name stays.
  void Add(WStr name, NDxOcxProperty&& property) {
    m_properties.try_emplace(std::move(name), std::move(property));
  }

  /// Texts come as a BSTR whatever type was asked for; an empty one is E_FAIL. A font or a
  /// persisted object is made (only of a class that the class table knows) and given as the
  /// VT_UNKNOWN or VT_DISPATCH that was asked for, also through a VT_BYREF | VT_VARIANT.
  HRESULT Read(WStrView name, VARIANT& value, IUnknown* errorLog) override;
  /// The bag is read-only: E_NOINTERFACE.
  HRESULT Write(WStrView name, const VARIANT& value) override;

 private:
  /// A copy of a bag's children, for a font to load from; a bag inside it becomes empty.
  void FillFromProperties(const NDxOcxProperty& bag);
  HRESULT MaterialiseValue(const NDxOcxProperty& property, VARIANT& value) const;

  std::map<WStr, NDxOcxProperty> m_properties;
};

}  // namespace inlet
