/*
 * Checks and records key bindings; a later binding for the same pair of keys replaces the earlier
 * one.
 */
#include "host/customization/key_table.h"

#include "host/call_gate.h"

namespace inlet::host {

HRESULT KeyTable::AddKeyBinding(KeyBindingType type, uint16_t primary, uint16_t secondary,
                                const Bstr& name, const Bstr& argument, uint32_t /*reserved*/) {
  ADMIT_CALL();
  if (type < KeyBindingType::Command || type > KeyBindingType::Character) {
    return RefuseCall("a key binding of no known type");
  }
  if (name.View().empty()) return RefuseCall("a key binding without a name");
  std::optional<WStr> kept;
  // An argument that tests false is kept as no value at all, not as an empty text.
  if (argument) kept = WStr(argument.View());
  m_bindings[{primary, secondary}] = {type, WStr(name.View()), std::move(kept)};
  return S_OK;
}

}  // namespace inlet::host
