// The document's own key bindings, one for each pair of keys.
#pragma once

#include <map>
#include <optional>

#include "platform/host/customization.h"

namespace inlet::host {

struct KeyBinding {
  KeyBindingType type = KeyBindingType::Command;
  WStr name;
  std::optional<WStr> argument;
};

class KeyTable final : public ComObject<INTxKeyTable> {
 public:
  using Keys = std::pair<uint16_t, uint16_t>;  // primary, secondary

  HRESULT AddKeyBinding(KeyBindingType type, uint16_t primary, uint16_t secondary, const Bstr& name,
                        const Bstr& argument, uint32_t reserved) override;

  /// In the order of the keys.
  const std::map<Keys, KeyBinding>& GetBindings() const { return m_bindings; }

 private:
  std::map<Keys, KeyBinding> m_bindings;
};

}  // namespace inlet::host
