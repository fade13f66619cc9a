// A customizations part's key maps, resolved against its allocated commands into the entries that
// are bound in the host's key table.
#pragma once

#include <memory>
#include <vector>

#include "platform/host/toolbars.h"
#include "platform/lum/wml/customizations/customizations.h"

namespace inlet {

/// What a key calls, numbered as the kinds of a key map's content.
enum class KeyMapKind : uint8_t { AllocatedCommand, Command, Macro, Character, AddInMacro };

struct NDxKeyMapEntry {
  KeyMapKind kind = KeyMapKind::Command;
  /// The command's name (allocated and built-in commands), the macro's, or the one character.
  WStr name;
  uint32_t commandId = 0;
  /// The decoded argument of an allocated command. It may hold zeros.
  WStr argument;
  uint32_t argumentWord = 0;  // of a built-in command; never passed on
  uint16_t primary = 0;
  uint16_t secondary = 0;
};

/// What one customizations part yields.
struct NDxCustomizationData {
  std::vector<NDxKeyMapEntry> entries;
  /// Null unless the part has a readable command-bar part.
  std::unique_ptr<toolbar::CtbWrapper> toolbars;

  toolbar::CtbWrapper& EnsureToolbarWrapper();
};

/// Appends an entry for each key map that can be bound, the bad list after the good one.
void ConvertAcdsAndKeyMaps(const wml::WmlCustomizations& model, NDxCustomizationData& data);

/// The stored argument of an allocated command: Base64 of UTF-16LE text, zeros kept.
WStr DecodeAcdArgument(const wml::WmlAcd& acd);

}  // namespace inlet
