#include "formatting/fonts/font_record.h"

#include <algorithm>

#include "platform/lum/wml/fonts/font_table.h"
#include "platform/os/enum_map.h"

namespace inlet {
namespace {

/// The buffer always ends with a zero.
constexpr size_t kLongestNames = NTxHostFontRecord::kNameCapacity - 1;

constexpr EnumMap<wml::FontFamily, FontFamily> kFamilies{
    {wml::FontFamily::Decorative, FontFamily::Decorative},
    {wml::FontFamily::Modern, FontFamily::Modern},
    {wml::FontFamily::Roman, FontFamily::Roman},
    {wml::FontFamily::Script, FontFamily::Script},
    {wml::FontFamily::Swiss, FontFamily::Swiss}};

FontFamily MapFontFamily(wml::FontFamily family) {
  return Lookup(kFamilies, family).value_or(FontFamily::Any);
}

WStrView TrimBlanks(WStrView text) {
  const size_t first = text.find_first_not_of(u' ');
  if (first == WStrView::npos) return {};
  return text.substr(first, text.find_last_not_of(u' ') + 1 - first);
}

}  // namespace

NTxHostFontRecord MakeFontRecord(WStrView name) {
  NTxHostFontRecord record;
  for (size_t i = 0; i < std::min(name.size(), kLongestNames); ++i) record.names[i] = name[i];
  return record;
}

std::optional<NTxHostFontRecord> ConvertFont(const wml::Font& font) {
  const WStrView name = TrimBlanks(font.name);
  const WStrView alternates = TrimBlanks(font.alternateNames);
  WStr names(name);
  if (!alternates.empty()) names.append(1, 0).append(alternates);
  if (name.empty() || names.size() > kLongestNames) return std::nullopt;

  NTxHostFontRecord record = MakeFontRecord(names);
  if (!alternates.empty()) record.alternateNamesStart = name.size() + 1;
  record.pitchAndFamily = static_cast<int>(MapFontFamily(font.family))
                          << NTxHostFontRecord::kFamilyShift;
  record.characterSet = static_cast<uint8_t>(font.characterSet);
  std::ranges::copy(font.panose, record.panose);
  for (size_t i = 0; i < font.signature.size(); ++i) record.signature[i] = font.signature[i];
  return record;
}

}  // namespace inlet
