/*
 * Finds children by token and turns the text of attributes into typed values. The getters fetch
 * the raw text with Value and pass it to a parser, and several narrow a 64-bit result to 32 bits
 * at the end.
 */
#include "platform/lum/xml/element.h"

#include "platform/os/saturate.h"

namespace inlet::xml {
namespace {

// The parser must return an optional itself: its failure on bad text and a missing attribute then
// look the same to the caller.
template <class Parser, class... Arguments>
auto Parse(std::optional<std::string_view> text, Parser parser, Arguments... arguments) {
  return text ? parser(*text, arguments...) : std::nullopt;
}

// A value out of range is clamped, not dropped: 3000000000 becomes 2147483647.
std::optional<int32_t> Narrow(std::optional<int64_t> value) {
  if (!value) return std::nullopt;
  return Saturate<int32_t>(*value);
}

}  // namespace

// Looks at direct children only, in document order.
const Element* Element::Child(Token token) const {
  for (const Element& child : *this) {
    if (child.GetToken() == token) return &child;
  }
  return nullptr;
}

std::optional<WStr> Element::String(Token attribute) const {
  const auto value = Value(attribute);
  if (!value) return std::nullopt;
  return FromUtf8(*value);
}

std::optional<bool> Element::Bool(Token attribute) const {
  return Parse(Value(attribute), ParseBool);
}

std::optional<int32_t> Element::Int(Token attribute) const { return Narrow(Int64(attribute)); }

std::optional<int64_t> Element::Int64(Token attribute) const {
  return Parse(Value(attribute), ParseInteger);
}

std::optional<double> Element::Number(Token attribute) const {
  return Parse(Value(attribute), ParseNumber);
}

std::optional<uint32_t> Element::Hex(Token attribute) const {
  return Parse(Value(attribute), ParseHex);
}

std::optional<int32_t> Element::Measure(Token attribute, Unit unit) const {
  return Narrow(Parse(Value(attribute), ParseMeasure, unit));
}

// Stays at 64 bits, unlike Measure: at 914400 EMU to the inch, 32 bits would end near 2348 inches.
std::optional<int64_t> Element::Emu(Token attribute) const {
  return Parse(Value(attribute), ParseMeasure, Unit::Emu);
}

std::optional<int32_t> Element::Percentage(Token attribute, int32_t whole) const {
  return Narrow(Parse(Value(attribute), ParsePercentage, whole));
}

std::optional<bool> Element::OnOff(Token attribute) const {
  const auto value = Value(attribute);
  // Only a missing attribute means on. A value that ParseBool rejects gives no answer, so the
  // caller can tell it from both on and off.
  return value ? ParseBool(*value) : true;
}

}  // namespace inlet::xml
