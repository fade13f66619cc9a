/*
 * Turns text into optional values with parsers that build on one another. ParseMeasure and
 * ParsePercentage split off the unit or percent sign and pass the digits to ParseNumber, and Scale
 * multiplies, rounds and saturates what comes back. A failure at any step travels up as an empty
 * optional.
 */
#include "platform/lum/xml/values.h"

#include <charconv>
#include <cmath>

#include "platform/os/enum_map.h"
#include "platform/os/saturate.h"

namespace inlet::xml {
namespace {

constexpr NameMap<bool> kBooleans{{"1", true},  {"0", false},   {"true", true}, {"false", false},
                                  {"on", true}, {"off", false}, {"t", true},    {"f", false}};

constexpr size_t kUnitNameLength = 2;
constexpr NameMap<double> kPointsPerUnit{{"pt", 1},  {"pc", 12},        {"pi", 12},
                                         {"in", 72}, {"cm", 72 / 2.54}, {"mm", 72 / 25.4}};

// The casts matter where char is signed: a UTF-8 byte above 0x7F would be negative there and be
// cut off as if it were a space.
std::string_view Trim(std::string_view text) {
  while (!text.empty() && static_cast<unsigned char>(text.front()) <= ' ') text.remove_prefix(1);
  while (!text.empty() && static_cast<unsigned char>(text.back()) <= ' ') text.remove_suffix(1);
  return text;
}

template <class T, class... Base>
std::optional<T> ParseWhole(std::string_view text, Base... base) {
  T value{};
  const char* end = text.data() + text.size();
  const auto result = std::from_chars(text.data(), end, value, base...);
  // from_chars stops quietly at the first character that does not fit, so "12abc" is refused only
  // by the comparison with the end.
  if (result.ec != std::errc{} || result.ptr != end) return std::nullopt;
  return value;
}

std::optional<int64_t> Scale(std::optional<double> number, double factor) {
  if (!number) return std::nullopt;
  return Saturate<int64_t>(std::round(*number * factor));
}

}  // namespace

std::optional<bool> ParseBool(std::string_view text) { return Lookup(kBooleans, Trim(text)); }

std::optional<double> ParseNumber(std::string_view text) {
  text = Trim(text);
  // from_chars accepts a minus sign but no plus sign.
  if (text.starts_with('+')) text.remove_prefix(1);
  const auto number = ParseWhole<double>(text);
  // from_chars also reads "inf" and "nan", which could not be scaled or rounded to an integer.
  return number && std::isfinite(*number) ? number : std::nullopt;
}

std::optional<int64_t> ParseInteger(std::string_view text) {
  // Whole numbers take the exact path, since a double loses digits above 2^53. Text such as "2.5"
  // or " 7" falls through and gives 3 or 7.
  if (const auto integer = ParseWhole<int64_t>(text)) return integer;
  return Scale(ParseNumber(text), 1);
}

std::optional<uint32_t> ParseHex(std::string_view text) {
  const auto number = ParseWhole<uint64_t>(Trim(text), 16);
  if (!number) return std::nullopt;
  return Saturate<uint32_t>(*number);
}

std::optional<int64_t> ParseMeasure(std::string_view text, Unit unit) {
  // A bare number already counts in `unit`, so it is returned unscaled.
  if (const auto bare = ParseInteger(text)) return bare;
  text = Trim(text);
  if (text.size() <= kUnitNameLength) return std::nullopt;
  const size_t numberLength = text.size() - kUnitNameLength;
  const auto points = Lookup(kPointsPerUnit, text.substr(numberLength));
  if (!points) return std::nullopt;
  // "12pt" in twips is 12 * (1 * 20) = 240; "1in" in Emu is 1 * (72 * 12700) = 914400.
  return Scale(ParseNumber(text.substr(0, numberLength)), *points * static_cast<int>(unit));
}

std::optional<int64_t> ParsePercentage(std::string_view text, int32_t whole) {
  text = Trim(text);
  if (!text.ends_with('%')) return ParseInteger(text);
  text.remove_suffix(1);
  // With a `whole` of 5000, "50%" gives 50 * 50 = 2500.
  return Scale(ParseNumber(text), whole / 100.0);
}

}  // namespace inlet::xml
