// The customizations part: a document's own key maps, the commands that they call with a stored
// argument, and the relationship to its custom toolbars.
#pragma once

#include <optional>
#include <variant>
#include <vector>

#include "platform/lum/package/part.h"

namespace inlet::wml {

/// An allocated command: a built-in command with a stored argument, under a name of its own.
struct WmlAcd {
  std::optional<WStr> acdName;
  std::optional<WStr> argValue;  // Base64 of UTF-16LE text
  std::optional<WStr> fciBasedOn;
  std::optional<uint16_t> fciIndexBasedOn;
};

// What a key map calls, one record for each kind; the kinds are numbered in the variant's order.

struct WmlKeyMapAcd {
  std::optional<WStr> acdName;
};

struct WmlKeyMapFci {
  std::optional<uint16_t> fciIndex;
  std::optional<WStr> fciName;
  std::optional<uint16_t> swArg;
};

struct WmlKeyMapMacro {
  std::optional<WStr> macroName;
};

struct WmlKeyMapCharacter {
  std::optional<uint16_t> val;
};

struct WmlKeyMapAddInMacro {
  std::optional<WStr> macroName;
};

using WmlKeyMapContent = std::variant<WmlKeyMapAcd, WmlKeyMapFci, WmlKeyMapMacro,
                                      WmlKeyMapCharacter, WmlKeyMapAddInMacro>;

struct WmlKeyMap {
  std::optional<uint16_t> chmPrimary;
  std::optional<uint16_t> chmSecondary;
  std::optional<uint16_t> kcmPrimary;
  std::optional<uint16_t> kcmSecondary;
  std::optional<WmlKeyMapContent> content;
};

struct WmlToolBars {
  /// The relationship to the command-bar part.
  std::optional<WStr> toolbarDataId;
};

struct WmlCustomizations {
  std::vector<WmlKeyMap> keyMaps;
  /// Written by a product that could not bind them; read like the others.
  std::vector<WmlKeyMap> keyMapsBad;
  std::vector<WmlAcd> acds;
  std::optional<WmlToolBars> toolBars;
};

struct WmlCustomizationsPart : lum::Part {
  static constexpr std::string_view kRelationship = "keyMapCustomizations";

  /// After a failure `customizations` holds what came before it.
  HRESULT Read(WmlCustomizations& customizations) const;
  /// None unless the id leads to a part of the package.
  std::optional<lum::Part> GetCommandBarPart(WStrView relationshipId) const;
};

}  // namespace inlet::wml
