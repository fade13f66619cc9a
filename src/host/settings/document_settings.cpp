#include "host/settings/document_settings.h"

#include "host/call_gate.h"

namespace inlet::host {

HRESULT DocumentSettings::SetValue(PropertyId id, PropertyValue value) {
  ADMIT_CALL();
  return Succeeded(m_bag.SetProperty(id, value)) ? S_OK : RefuseCall("there is no such setting");
}

}  // namespace inlet::host
