/*
 * Reads the font table part into Font records. WmlFontTablePart::Read appends one record for each
 * font child as ReadChildren delivers it, so entries that the table already has stay. ReadFont
 * fills a record from its children and leaves the nested values to ReadPanose, ReadSignature and
 * ReadEmbeddedFont.
 */
#include "platform/lum/wml/fonts/font_table.h"

#include "platform/lum/wml/main_part.h"
#include "platform/lum/xml/element.h"

namespace inlet::wml {
namespace {

using enum xml::Token;

// Decorative has no entry because ReadFont passes it as the result for a name that the table
// lacks.
constexpr NameMap<FontFamily> kFamilies{{"auto", FontFamily::Auto},
                                        {"modern", FontFamily::Modern},
                                        {"roman", FontFamily::Roman},
                                        {"script", FontFamily::Script},
                                        {"swiss", FontFamily::Swiss}};

// The order is that of Font::signature: usb0 goes to index 0 and csb1 to index 5. ReadSignature
// indexes that array by this table, so the two must keep the same length.
constexpr std::array kSignatureWords{w_usb0, w_usb1, w_usb2, w_usb3, w_csb0, w_csb1};

void ReadPanose(std::string_view digits, std::span<uint8_t> panose) {
  // Two digits make one byte and the shorter side ends the loop: "020B06" sets the bytes 02, 0B
  // and 06 and leaves the other seven at zero. Halving the length also drops an odd last digit.
  for (size_t i = 0; i < panose.size() && i < digits.size() / 2; ++i) {
    panose[i] = xml::ParseHex(digits.substr(2 * i, 2)).value_or(0);
  }
}

void ReadSignature(const xml::Element& element, Font& font) {
  for (size_t i = 0; i < kSignatureWords.size(); ++i) {
    font.signature[i] = element.Hex(kSignatureWords[i]).value_or(0);
  }
}

EmbeddedFont ReadEmbeddedFont(const xml::Element& element) {
  return {element.String(r_id), ParseGuid(element.Value(w_fontKey).value_or(""))};
}

Font ReadFont(const xml::Element& element) {
  Font font;
  font.name = element.String(w_name).value_or(WStr());
  for (const xml::Element& child : element) {
    switch (child.GetToken()) {
      case w_altName: font.alternateNames = child.String(w_val).value_or(WStr()); break;
      case w_family:
        // Two fallbacks apply: a name outside the table becomes Decorative, while a family element
        // without the attribute becomes Auto.
        font.family =
            child.Enum(w_val, kFamilies, FontFamily::Decorative).value_or(FontFamily::Auto);
        break;
      case w_charset: font.characterSet = child.Hex(w_val).value_or(0); break;
      case w_panose1: ReadPanose(child.Value(w_val).value_or(""), font.panose); break;
      case w_sig: ReadSignature(child, font); break;
      case w_embedRegular:
      case w_embedBold:
      case w_embedItalic:
      case w_embedBoldItalic: font.embedded.push_back(ReadEmbeddedFont(child)); break;
      default: break;
    }
  }
  return font;
}

}  // namespace

std::optional<WmlFontTablePart> WordMainPart::GetFontTablePart() const {
  return FindRelated<WmlFontTablePart>();
}

HRESULT WmlFontTablePart::Read(FontTable& table) const {
  return ReadChildren([&](const xml::Element& child) {
    if (child.GetToken() == w_font) table.push_back(ReadFont(child));
  });
}

}  // namespace inlet::wml
