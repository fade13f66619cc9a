/*
 * Stores built-in properties by id and custom ones by name. Input is checked on the way in: a
 * built-in value must not be VT_EMPTY, and a custom name must not be empty.
 */
#include "host/settings/document_properties.h"

#include "host/call_gate.h"

namespace inlet::host {

HRESULT DocumentProperties::GetBuiltin(lum::AttributeId id, VARIANT& value) {
  ADMIT_CALL();
  const VARIANT* found = FindBuiltin(id);
  if (found) value = *found;
  // S_FALSE is a success code, so a caller must compare with S_OK to know whether value was
  // written; when the property is missing, value is left alone.
  return found ? S_OK : S_FALSE;
}

HRESULT DocumentProperties::SetBuiltin(lum::AttributeId id, const VARIANT& value) {
  ADMIT_CALL();
  if (value.Type() == VT_EMPTY) return RefuseCall("a built-in property has no value");
  m_builtin[id] = value;
  return S_OK;
}

HRESULT DocumentProperties::SetCustom(WStrView name, const VARIANT& value, const Bstr& linkTarget) {
  ADMIT_CALL();
  if (name.empty()) return RefuseCall("a custom property has no name");
  m_custom.Set(name, {value, linkTarget});
  return S_OK;
}

// Points into the map, so a later SetBuiltin for the same id changes what the caller sees.
const VARIANT* DocumentProperties::FindBuiltin(lum::AttributeId id) const {
  const auto found = m_builtin.find(id);
  return found == m_builtin.end() ? nullptr : &found->second;
}

}  // namespace inlet::host
