/*
 * Reads the simple VML values from text, each parser returning an optional or a list instead of
 * reporting errors. ParseLength is the base: ParseLengthList and ParsePointList split their text
 * and call it for each item, and ParsePoint builds on ParseLengthList. ParseColor takes its text
 * apart from the outside in, first the index, then a change of the fill colour, then the colour
 * itself. The bounds of a point list are computed on each call from the raw numbers.
 */
#include "platform/lum/vml/values.h"

#include <algorithm>
#include <cmath>

#include "platform/lum/drawing/named_colors.h"
#include "platform/lum/xml/values.h"
#include "platform/os/enum_map.h"
#include "platform/os/saturate.h"

namespace inlet::vml {
namespace {

using lum::LengthUnit;

constexpr double kFixedOne = 65536;

constexpr NameMap<bool> kBooleans{{"t", true},  {"true", true},   {"on", true},   {"1", true},
                                  {"f", false}, {"false", false}, {"off", false}, {"0", false}};

// The longer spellings come first, so that "emu" is not read as "mu" after a number.
constexpr NameMap<LengthUnit> kUnits{
    {"emu", LengthUnit::Emu},          {"pt", LengthUnit::Point},      {"in", LengthUnit::Inch},
    {"cm", LengthUnit::Centimetre},    {"mm", LengthUnit::Millimetre}, {"pc", LengthUnit::Pica},
    {"pi", LengthUnit::PicaAlternate}, {"px", LengthUnit::Number},     {"%", LengthUnit::Percent}};

constexpr NameMap<VmlColor::Modifier> kModifiers{{"darken", VmlColor::Modifier::Darken},
                                                 {"lighten", VmlColor::Modifier::Lighten},
                                                 {"add", VmlColor::Modifier::Add},
                                                 {"subtract", VmlColor::Modifier::Subtract},
                                                 {"blackwhite", VmlColor::Modifier::BlackWhite},
                                                 {"gray", VmlColor::Modifier::Gray}};

// The spellings of system colours that the system colour table knows by other names.
constexpr NameMap<std::string_view> kSystemAliases{
    {"buttonface", "btnFace"},        {"buttonhighlight", "btnHighlight"},
    {"buttonshadow", "btnShadow"},    {"buttontext", "btnText"},
    {"infobackground", "infoBk"},     {"threeddarkshadow", "3dDkShadow"},
    {"threedface", "btnFace"},        {"threedhighlight", "btnHighlight"},
    {"threedlightshadow", "3dLight"}, {"threedshadow", "btnShadow"}};

std::string_view Trim(std::string_view text) {
  while (!text.empty() && static_cast<unsigned char>(text.front()) <= ' ') text.remove_prefix(1);
  while (!text.empty() && static_cast<unsigned char>(text.back()) <= ' ') text.remove_suffix(1);
  return text;
}

// Both bytes pass through unsigned char, as std::tolower requires. Texts of different length are
// unequal, so a prefix does not match.
bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  return std::ranges::equal(a, b, [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) ==
           std::tolower(static_cast<unsigned char>(y));
  });
}

std::string Lowered(std::string_view text) {
  std::string lowered(text);
  for (char& c : lowered) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lowered;
}

std::optional<uint32_t> FindNamedColor(std::span<const drawing::NamedColor> colors,
                                       std::string_view name) {
  const auto found = std::ranges::find_if(colors, [&](const drawing::NamedColor& color) {
    return EqualsIgnoringCase(color.name, name);
  });
  // The first match wins if a name occurs twice in the table.
  if (found == colors.end()) return std::nullopt;
  return found->rgb;
}

std::optional<uint32_t> ParseHexColor(std::string_view digits) {
  const auto value = xml::ParseHex(digits);
  // The length is checked besides the digits, because "#ff" or "#12345" are valid hex numbers but
  // no colours.
  if (!value || (digits.size() != 3 && digits.size() != 6)) return std::nullopt;
  if (digits.size() == 6) return *value;
  // Each digit of the short form is doubled by the factor 0x11: "f80" gives r = 0xF, g = 8, b = 0
  // and so 0xFF8800.
  const uint32_t r = (*value >> 8) & 0xF, g = (*value >> 4) & 0xF, b = *value & 0xF;
  return (r * 0x11) << 16 | (g * 0x11) << 8 | b * 0x11;
}

/// "darken(128)" after "fill".
std::optional<VmlColor> ParseModifier(std::string_view text) {
  const size_t open = text.find('(');
  if (open == std::string_view::npos || !text.ends_with(')')) return std::nullopt;
  const auto modifier = Lookup(kModifiers, Lowered(Trim(text.substr(0, open))));
  // The length leaves out both parentheses: in "darken(128)" open is 6 and the size 11, so 11 - 6
  // - 2 = 3 characters, "128", are read.
  const auto amount = ParseInt(text.substr(open + 1, text.size() - open - 2));
  if (!modifier || !amount) return std::nullopt;
  VmlColor color;
  color.modifier = *modifier;
  // An amount out of range is clamped, not refused: "darken(300)" gives 255.
  color.modifierAmount = std::clamp(*amount, 0, 255);
  return color;
}

}  // namespace

std::optional<lum::MUnit> ParseLength(std::string_view text) {
  text = Trim(text);
  // A bare number and one with "px" give the same result, since the table maps "px" to Number too.
  LengthUnit unit = LengthUnit::Number;
  for (const auto& [name, candidate] : kUnits) {
    // The text must be longer than the unit, so that something is left for the number; a bare "pt"
    // is not cut down to an empty text.
    if (text.size() > name.size() &&
        EqualsIgnoringCase(text.substr(text.size() - name.size()), name)) {
      unit = candidate;
      text.remove_suffix(name.size());
      break;
    }
  }
  const auto value = xml::ParseNumber(text);
  if (!value) return std::nullopt;
  return lum::MUnit{*value, unit};
}

std::optional<double> ParseFraction(std::string_view text) {
  text = Trim(text);
  // Both suffixes mean the same division: "32768f" gives 0.5. They are told apart only to cut off
  // the right number of characters.
  if (text.ends_with("fd")) {
    text.remove_suffix(2);
  } else if (text.ends_with('f')) {
    text.remove_suffix(1);
  } else {
    return xml::ParseNumber(text);
  }
  const auto value = xml::ParseNumber(text);
  if (!value) return std::nullopt;
  return *value / kFixedOne;
}

std::optional<bool> ParseBool(std::string_view text) {
  return Lookup(kBooleans, Lowered(Trim(text)));
}

std::optional<int32_t> ParseInt(std::string_view text) {
  const auto value = xml::ParseInteger(text);
  if (!value) return std::nullopt;
  // A number beyond 32 bits is pinned to the nearest limit and still counts as good, so a huge
  // z-index keeps its bit in the style.
  return Saturate<int32_t>(*value);
}

std::optional<VmlColor> ParseColor(std::string_view text) {
  text = Trim(text);
  std::optional<int32_t> index;
  // The index is cut off first, as what follows compares the rest as a whole. "red [10]" leaves
  // "red" with the index 10.
  if (text.ends_with(']')) {
    const size_t open = text.rfind('[');
    // A ']' without its '[' spoils the whole colour, whereas a bad number between the two only
    // leaves the index absent.
    if (open == std::string_view::npos) return std::nullopt;
    index = ParseInt(text.substr(open + 1, text.size() - open - 2));
    text = Trim(text.substr(0, open));
  }
  // Needs text after "fill"; the bare word goes on to the name lookups below. A bad modifier ends
  // the parse here and is not tried as a name.
  if (text.size() > 4 && EqualsIgnoringCase(text.substr(0, 4), "fill")) {
    auto color = ParseModifier(Trim(text.substr(4)));
    if (color) color->index = index;
    return color;
  }

  VmlColor color;
  color.index = index;
  std::optional<uint32_t> rgb;
  // The order decides: aliases come before the tables, and preset names before system names, so a
  // name in both tables is a preset and isSystem stays false.
  if (text.starts_with('#')) {
    rgb = ParseHexColor(text.substr(1));
  } else if (const auto alias = Lookup(kSystemAliases, Lowered(text))) {
    // The alias gives the table's own spelling, such as "btnFace" for "threedface". If the table
    // lacks it, no other table is tried and the colour is absent.
    rgb = FindNamedColor(drawing::SystemColors(), *alias);
    color.isSystem = true;
  } else if ((rgb = FindNamedColor(drawing::PresetColors(), text))) {
  } else if ((rgb = FindNamedColor(drawing::SystemColors(), text))) {
    color.isSystem = true;
  }
  if (!rgb) return std::nullopt;
  color.rgb = *rgb;
  return color;
}

std::optional<NVmlPoint> ParsePoint(std::string_view text) {
  const auto lengths = ParseLengthList(text);
  // Both the count and the two items must be good: "5" and "5,,6" are refused, and so is "5,"
  // because its second item is empty.
  if (lengths.size() != 2 || !lengths[0] || !lengths[1]) return std::nullopt;
  return NVmlPoint{*lengths[0], *lengths[1]};
}

NVmlPointList ParsePointList(std::string_view text) {
  NVmlPointList list;
  std::optional<lum::MUnit> x;
  size_t start = 0;
  // The bound includes size(), where substr is still valid and yields an empty item; beyond it
  // substr would throw.
  while (start <= text.size()) {
    // Commas and spaces separate alike, and empty items are skipped, so "1,2 3,4" and "1, 2, 3, 4"
    // give the same two points.
    size_t end = text.find_first_of(", ", start);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view item = text.substr(start, end - start);
    if (!Trim(item).empty()) {
      // A bad item must still take its place, or all later numbers would change between x and y:
      // "0,0 10,? 5,6" gives (0,0), (10,0) and (5,6).
      const lum::MUnit value = ParseLength(item).value_or(lum::MUnit{0, lum::LengthUnit::Number});
      if (x) {
        list.points.push_back({*x, value});
        x.reset();
      } else {
        x = value;
      }
    }
    start = end + 1;
  }
  // An x still waiting for its y is dropped: "1,2 3" gives one point.
  return list;
}

std::vector<std::optional<lum::MUnit>> ParseLengthList(std::string_view text) {
  std::vector<std::optional<lum::MUnit>> lengths;
  // Blank text gives an empty list, not a list with one absent item.
  if (Trim(text).empty()) return lengths;
  size_t start = 0;
  while (true) {
    const size_t end = std::min(text.find(',', start), text.size());
    lengths.push_back(ParseLength(text.substr(start, end - start)));
    // Tested after the push, so that a closing comma counts: "1," gives two items, the second
    // absent. Callers can thus rely on positions.
    if (end == text.size()) return lengths;
    start = end + 1;
  }
}

double NVmlPointList::GetLeft() const {
  // Starts from the first point, not from 0, so that points at 5 and 8 give 5. Units are ignored
  // here and in the other three bounds, which also give 0 for an empty list.
  double left = points.empty() ? 0 : points.front().x.value;
  for (const NVmlPoint& point : points) left = std::min(left, point.x.value);
  return left;
}

double NVmlPointList::GetTop() const {
  double top = points.empty() ? 0 : points.front().y.value;
  for (const NVmlPoint& point : points) top = std::min(top, point.y.value);
  return top;
}

double NVmlPointList::GetRight() const {
  double right = points.empty() ? 0 : points.front().x.value;
  for (const NVmlPoint& point : points) right = std::max(right, point.x.value);
  return right;
}

double NVmlPointList::GetBottom() const {
  double bottom = points.empty() ? 0 : points.front().y.value;
  for (const NVmlPoint& point : points) bottom = std::max(bottom, point.y.value);
  return bottom;
}

}  // namespace inlet::vml
