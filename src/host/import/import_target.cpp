#include "host/import/import_target.h"

#include "host/call_gate.h"
#include "host/document.h"

namespace inlet::host {

HRESULT ImportTarget::GetHostDocument(ComPtr<INTxHostDocument>& document) {
  ADMIT_CALL();
  document = &m_document;
  return S_OK;
}

HRESULT ImportTarget::GetImportMode(uint32_t& mode) {
  ADMIT_CALL();
  mode = m_options.mode;
  return S_OK;
}

HRESULT ImportTarget::GetInsertionPosition(Position& position) {
  ADMIT_CALL();
  position = m_options.position;
  return S_OK;
}

HRESULT ImportTarget::SetInsertionPosition(Position position) {
  ADMIT_CALL();
  m_options.position = position;
  return S_OK;
}

}  // namespace inlet::host
