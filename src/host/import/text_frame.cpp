#include "host/import/text_frame.h"

#include "host/call_gate.h"

namespace inlet::host {

HRESULT TextFrame::GetRangeOwner(ComPtr<INTxRangeOwner>& owner) {
  ADMIT_CALL();
  owner = this;
  return S_OK;
}

HRESULT TextFrame::LeaseRange(Position position, ComPtr<INTxLeasedRange>& range) {
  ADMIT_CALL();
  if (position == kNoPosition) return E_INVALIDARG;
  range = this;
  ++m_leaseCount;
  return S_OK;
}

HRESULT TextFrame::ReleaseRange(INTxLeasedRange&) {
  ADMIT_CALL();
  if (m_leaseCount == 0) return RefuseCall("the range is not leased");
  --m_leaseCount;
  return S_OK;
}

HRESULT TextFrame::GetTextFlow(INTxLeasedRange&, uint32_t& flow) {
  ADMIT_CALL();
  flow = m_traits.isVertical ? kVerticalFlow : 0;
  return S_OK;
}

HRESULT TextFrame::GetFrame(ComPtr<INTxHostFrame>& frame) {
  ADMIT_CALL();
  frame = this;
  return S_OK;
}

HRESULT TextFrame::GetKind(uint32_t& kind) {
  ADMIT_CALL();
  kind = kTextBoxClass;
  return S_OK;
}

HRESULT TextFrame::GetResizeOrRotateFlag(bool& isSet) {
  ADMIT_CALL();
  isSet = m_traits.isResizableOrRotated;
  return S_OK;
}

}  // namespace inlet::host
