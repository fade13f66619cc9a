/*
 * Answers the plug-in's requests for services at the level of the application. The application is
 * its own message service and service registry, so those two getters hand out the object itself,
 * while the others hand out members. Messages are recorded in order instead of being displayed.
 */
#include "host/application.h"

#include "host/call_gate.h"
#include "host/styles/style_sheet.h"

namespace inlet::host {

HRESULT Application::GetMessageService(ComPtr<INTxMessageService>& service) {
  ADMIT_CALL();
  service = this;
  return S_OK;
}

HRESULT Application::GetDefaultStyles(ComPtr<INTxStyleSheet>& styles) {
  ADMIT_CALL();
  // The sheet is made at the first request and kept, so later callers share it and see each
  // other's changes.
  if (!m_defaultStyles) m_defaultStyles = MakeCom<StyleSheet>();
  styles = m_defaultStyles;
  return S_OK;
}

HRESULT Application::GetWaitOwner(ComPtr<INTxWaitIndicator>& indicator) {
  ADMIT_CALL();
  indicator = m_waitOwner;
  return S_OK;
}

HRESULT Application::GetServiceRegistry(ComPtr<INTxHostServiceRegistry>& registry) {
  ADMIT_CALL();
  registry = this;
  return S_OK;
}

HRESULT Application::GetAutoApplication(ComPtr<INTxAutoApplication>& automation) {
  ADMIT_CALL();
  automation = m_userOptions;
  return S_OK;
}

HRESULT Application::GetService(ServiceKind kind, const GUID& iid, ComPtr<IUnknown>& service) {
  ADMIT_CALL();
  // Both the kind and the interface must match; otherwise the output is left untouched.
  if (kind != ServiceKind::Drawing || iid != INTxHostDrawingService::kIid) return E_NOINTERFACE;
  service = m_drawingService->Unknown();
  return S_OK;
}

HRESULT Application::Show(const Bstr& text, uint32_t flags) {
  ADMIT_CALL();
  if (flags != kExclamationIcon) return RefuseCall("a message has an unknown icon");
  m_messages.emplace_back(text.View());
  return S_OK;
}

}  // namespace inlet::host
