/*
 * Converts DrawingML attributes to fractions, lengths and rectangles, clamping numbers that are
 * out of range and leaving absent ones absent.
 */
#include "platform/lum/dml/attributes.h"

#include <limits>

#include "platform/os/saturate.h"

namespace inlet::dml {

std::optional<double> ReadFraction(const xml::Element& element, xml::Token attribute) {
  const auto units = element.Percentage(attribute, kWholePercentage);
  if (!units) return std::nullopt;
  // 50000 units become 0.5.
  return *units / double{kWholePercentage};
}

// Only a result at the signed maximum is read again, as a floating-point number: 10^19 exceeds the
// signed range but fits the unsigned one.
std::optional<uint64_t> ReadLength(const xml::Element& element, xml::Token attribute) {
  const auto length = element.Emu(attribute);
  if (!length) return std::nullopt;
  if (*length < std::numeric_limits<int64_t>::max()) return Saturate<uint64_t>(*length);
  // The signed reading has saturated, half way up the unsigned range.
  return Saturate<uint64_t>(element.Number(attribute).value_or(static_cast<double>(*length)));
}

std::optional<uint32_t> ReadUnsigned(const xml::Element& element, xml::Token attribute) {
  const auto number = ReadLength(element, attribute);
  if (!number) return std::nullopt;
  // 5000000000 becomes 4294967295.
  return Saturate<uint32_t>(*number);
}

drawing::RelativeRectangle ReadRelativeRectangle(const xml::Element& element) {
  using enum xml::Token;
  const auto side = [&](xml::Token name) { return ReadFraction(element, name).value_or(0); };
  return {side(at_l), side(at_t), side(at_r), side(at_b)};
}

}  // namespace inlet::dml
