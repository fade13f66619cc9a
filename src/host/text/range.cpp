#include "host/text/range.h"

#include "host/call_gate.h"

namespace inlet::host {

HRESULT Range::GetRange(TextRange& range) {
  ADMIT_CALL();
  range = Get();
  return S_OK;
}

HRESULT Range::GetProperties(lum::NPropertyBagRef& bag) {
  ADMIT_CALL();
  bag = m_bag;
  return S_OK;
}

HRESULT Range::SetProperties(const lum::NPropertyBagRef& bag) {
  ADMIT_CALL();
  m_bag = bag;
  return S_OK;
}

HRESULT Range::SetShape(INTxShapeLayout& layout) {
  ADMIT_CALL();
  m_shape = &layout;
  return S_OK;
}

}  // namespace inlet::host
