/*
 * Numeric settings go into a bag made from the settings template, which decides whether an id
 * exists; the one known string is kept beside it.
 */
#include "host/settings/document_settings.h"

#include "host/call_gate.h"

namespace inlet::host {

HRESULT DocumentSettings::SetValue(PropertyId id, PropertyValue value) {
  ADMIT_CALL();
  // The bag's own error code is not passed on; every failure becomes the same refusal.
  return Succeeded(m_bag.SetProperty(id, value)) ? S_OK : RefuseCall("there is no such setting");
}

HRESULT DocumentSettings::SetString(DocumentString id, WStrView text) {
  ADMIT_CALL();
  if (id != DocumentString::AttachedTemplate) return RefuseCall("there is no such string");
  m_attachedTemplate = text;
  return S_OK;
}

}  // namespace inlet::host
