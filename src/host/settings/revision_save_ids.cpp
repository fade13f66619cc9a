/*
 * A set beside the vector tells whether an id is new, so adding 7, 9, 7 leaves 7, 9. The root is
 * kept apart and is not added to them.
 */
#include "host/settings/revision_save_ids.h"

#include "host/call_gate.h"

namespace inlet::host {

HRESULT RevisionSaveIds::Add(uint32_t id) {
  ADMIT_CALL();
  if (m_known.insert(id).second) m_ids.push_back(id);
  return S_OK;
}

HRESULT RevisionSaveIds::SetRoot(uint32_t id) {
  ADMIT_CALL();
  m_root = id;
  return S_OK;
}

}  // namespace inlet::host
