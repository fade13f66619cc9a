// The font table part: what a document knows of its fonts, and the font files that it carries.
#pragma once

#include <array>

#include "platform/lum/package/part.h"

namespace inlet::wml {

enum class FontFamily : uint8_t { Auto, Decorative, Modern, Roman, Script, Swiss };

/// One face of a font, in an obfuscated part of the package.
struct EmbeddedFont {
  std::optional<WStr> relationshipId;
  std::optional<GUID> key;
};

struct Font {
  WStr name;
  WStr alternateNames;
  FontFamily family = FontFamily::Auto;
  uint32_t characterSet = 0;
  std::array<uint8_t, 10> panose{};
  std::array<uint32_t, 6> signature{};  // usb0 to usb3, csb0, csb1
  std::vector<EmbeddedFont> embedded;
};

using FontTable = std::vector<Font>;

struct WmlFontTablePart : lum::Part {
  static constexpr std::string_view kRelationship = "fontTable";

  /// After a failure `table` holds the fonts that came before it.
  HRESULT Read(FontTable& table) const;
};

}  // namespace inlet::wml
