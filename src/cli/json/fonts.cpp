/*
 * Writes the font table in its own order, then the font that each default slot resolves to, then
 * the sizes of the embedded files. The default fonts are given as the numbers that the table
 * returns, not as names.
 */
#include "cli/json/fonts.h"

#include "cli/json/values.h"
#include "host/document.h"
#include "host/font_table.h"
#include "platform/os/enum_map.h"

namespace inlet::cli {
namespace {

constexpr EnumMap<FontSlot, std::string_view> kSlots{{FontSlot::Ascii, "ascii"},
                                                     {FontSlot::EastAsian, "eastAsian"},
                                                     {FontSlot::ComplexScript, "complexScript"},
                                                     {FontSlot::HighAnsi, "highAnsi"}};

void WriteFont(Json& json, const NTxHostFontRecord& font) {
  json.Object([&] {
    json.Member("name", font.NameAt(0));
    // Offset 0 is where the main name starts, so a start of 0 can serve as the mark for no
    // alternate name.
    if (font.alternateNamesStart != 0) {
      json.Member("alternateNames", font.NameAt(font.alternateNamesStart));
    }
    // The shift drops the low bits, which hold the pitch, and leaves the family code.
    json.Member("family", font.pitchAndFamily >> NTxHostFontRecord::kFamilyShift);
    json.Member("characterSet", font.characterSet);
    json.Member("panose", std::span<const uint8_t>(font.panose));
    json.Array("signature", [&] {
      for (size_t i = 0; i < NTxHostFontRecord::kSignatureSize; ++i) {
        Write(json, ToHex(font.signature[i]));
      }
    });
  });
}

}  // namespace

void WriteFonts(Json& json, const host::Document& document) {
  const auto& table = document.Get<host::FontTable>();
  json.Array("fonts", [&] {
    for (const NTxHostFontRecord& font : table.GetFonts()) WriteFont(json, font);
  });
  json.Object("defaultFonts", [&] {
    // The map serves as the list of slots too: one without an entry here is never asked for. A
    // slot that resolves to no font writes no member.
    for (const auto& [slot, name] : kSlots) {
      const int32_t font = table.Resolve(static_cast<int32_t>(slot));
      if (font != kNoFont) json.Member(name, font);
    }
  });
  json.Objects("embeddedFonts", table.GetEmbeddedFonts(),
               [&](const Bytes& file) { json.Member("size", file.size()); });
}

}  // namespace inlet::cli
