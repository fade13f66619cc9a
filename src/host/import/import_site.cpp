#include "host/import/import_site.h"

#include "host/call_gate.h"

namespace inlet::host {
namespace {

ComPtr<IStorage> AsStorage(const VARIANT& value) {
  const auto* object = value.Get<ComPtr<IUnknown>>();
  return object ? Query<IStorage>(object->Get()) : nullptr;
}

}  // namespace

HRESULT ImportSite::GetProperty(SiteProperty id, int32_t subId, VARIANT& value) {
  ADMIT_CALL();
  if (value.Type() != VT_EMPTY) {
    if (id == SiteProperty::VbaProject && !AsStorage(value)) return E_INVALIDARG;
    Set(id, subId, value);
    return S_OK;
  }
  const VARIANT* kept = Find(id, subId);
  if (kept) value = *kept;
  return kept ? S_OK : E_FAIL;
}

HRESULT ImportSite::AttachBreakIO(IBreakIO* breakIo) {
  ADMIT_CALL();
  m_breakIo = breakIo;
  return S_OK;
}

HRESULT ImportSite::Notify(uintptr_t first, uintptr_t second, uintptr_t third) {
  ADMIT_CALL();
  m_notifications.push_back({first, second, third});
  return S_OK;
}

HRESULT ImportSite::RequestPassword(Password& password) {
  ADMIT_CALL();
  return m_passwordSource ? m_passwordSource(password) : S_FALSE;
}

const VARIANT* ImportSite::Find(SiteProperty id, int32_t subId) const {
  const auto found = m_properties.find({id, subId});
  return found == m_properties.end() ? nullptr : &found->second;
}

ComPtr<IStorage> ImportSite::GetVbaProject() const {
  const VARIANT* kept = Find(SiteProperty::VbaProject, 0);
  return kept ? AsStorage(*kept) : nullptr;
}

void ImportSite::Set(SiteProperty id, int32_t subId, VARIANT value) {
  m_properties.insert_or_assign({id, subId}, std::move(value));
}

}  // namespace inlet::host
