// The host's keyboard customizations and custom toolbars. Nothing here runs: commands and macros
// are names, and toolbars are records.
#pragma once

#include "platform/host/toolbars.h"
#include "platform/os/bstr.h"
#include "platform/os/com_object.h"

namespace inlet {

enum class KeyBindingType : uint32_t {
  Command = 1,
  Macro = 2,  // also one of an add-in
  Font = 3,
  AutoText = 4,
  Style = 5,
  Character = 6,
};

/// A key code has the modifier keys in its high byte and the key in its low byte; 255 is no key.
struct INTxKeyTable : IUnknown {
  static constexpr uint16_t kNoKey = 255;

  /// `argument` may be null. The last binding of the same two keys wins.
  virtual HRESULT AddKeyBinding(KeyBindingType type, uint16_t primary, uint16_t secondary,
                                const Bstr& name, const Bstr& argument, uint32_t reserved) = 0;
};

struct INTxCustomizationHost : IUnknown {
  static constexpr GUID kIid = "{74A405F4-31A7-4984-9F45-FBC1AD9AF46B}"_guid;
  /// The table of the document's own bindings, the only one that an import asks for.
  static constexpr uint32_t kDocumentKeyTable = 1;

  /// The host keeps a copy; a later call replaces it.
  virtual HRESULT SetToolbars(const toolbar::CtbWrapper& toolbars) = 0;
  virtual HRESULT GetKeyTable(uint32_t which, ComPtr<INTxKeyTable>& table) = 0;
};

}  // namespace inlet
