// The simple types of DrawingML, read from attributes. A missing or bad value is absent.
#pragma once

#include "platform/lum/drawing/units.h"
#include "platform/lum/xml/element.h"

namespace inlet::dml {

/// A percentage that is written as a bare number has this many units in 100%.
inline constexpr int32_t kWholePercentage = 100000;

/// A percentage; 1.0 is 100%.
std::optional<double> ReadFraction(const xml::Element& element, xml::Token attribute);
/// EMU; a negative length is 0.
std::optional<uint64_t> ReadLength(const xml::Element& element, xml::Token attribute);
std::optional<uint32_t> ReadUnsigned(const xml::Element& element, xml::Token attribute);

/// A side that is not given is 0.
drawing::RelativeRectangle ReadRelativeRectangle(const xml::Element& element);

/// The text of an attribute that has no default; empty when it is missing.
inline std::string_view ReadName(const xml::Element& element, xml::Token attribute) {
  return element.Value(attribute).value_or("");
}

/// None when the attribute is missing, and `other` for a name that `map` does not know.
template <class Code>
std::optional<Code> ReadCode(const xml::Element& element, xml::Token attribute,
                             std::optional<Code> (&map)(std::string_view), Code other) {
  const auto name = element.Value(attribute);
  if (!name) return std::nullopt;
  return map(*name).value_or(other);
}

}  // namespace inlet::dml
