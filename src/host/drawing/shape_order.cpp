/*
 * Groups shape ids by position. Begin and Insert both reach an entry through At, which appends an
 * empty one for a new position, so Insert works without Begin and a repeated Begin keeps the ids.
 */
#include "host/drawing/shape_order.h"

#include <algorithm>

#include "host/call_gate.h"

namespace inlet::host {

HRESULT ShapeOrder::BeginImport() {
  ADMIT_CALL();
  ++m_imports;
  return S_OK;
}

HRESULT ShapeOrder::Begin(int32_t position) {
  ADMIT_CALL();
  At(position);
  return S_OK;
}

HRESULT ShapeOrder::Insert(uint32_t id, int32_t position) {
  ADMIT_CALL();
  At(position).ids.push_back(id);
  return S_OK;
}

int32_t ShapeOrder::GetPositionEntry(int32_t position) {
  const auto found = std::ranges::find(m_entries, position, &Entry::position);
  return found == m_entries.end() ? -1 : static_cast<int32_t>(found - m_entries.begin());
}

ShapeOrder::Entry& ShapeOrder::At(int32_t position) {
  const int32_t index = GetPositionEntry(position);
  // Adding an entry may move the others, so a reference from here must not outlive the next call.
  return index >= 0 ? m_entries[index] : m_entries.emplace_back(Entry{position, {}});
}

}  // namespace inlet::host
