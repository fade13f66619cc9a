/*
 * Lets the plug-in read a range's extent and set its bag and shape. Setting either creates the
 * extras; reading does not, and gives an empty bag while there are none.
 */
#include "host/text/range.h"

#include "host/call_gate.h"
#include "platform/os/ensure.h"

namespace inlet::host {

HRESULT Range::GetRange(TextRange& range) {
  ADMIT_CALL();
  range = Get();
  return S_OK;
}

HRESULT Range::GetProperties(lum::NPropertyBagRef& bag) {
  ADMIT_CALL();
  bag = Range::GetBag();  // its own, whatever a kind of range makes of it
  return S_OK;
}

HRESULT Range::SetProperties(const lum::NPropertyBagRef& bag) {
  ADMIT_CALL();
  GetExtras().bag = bag;
  return S_OK;
}

HRESULT Range::SetShape(INTxShapeLayout& layout) {
  ADMIT_CALL();
  GetExtras().shape = &layout;
  return S_OK;
}

// Kept in the anchor's own field, so giving it a shape allocates no extras.
HRESULT AnchorRange::SetShape(INTxShapeLayout& layout) {
  ADMIT_CALL();
  m_shape = &layout;
  return S_OK;
}

Range::Extras& Range::GetExtras() { return Ensure(m_extras); }

}  // namespace inlet::host
