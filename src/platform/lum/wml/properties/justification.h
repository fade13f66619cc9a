// How a paragraph, a table or a list number is aligned. Left is start, and right is end.
#pragma once

#include <cstdint>
#include <optional>

namespace inlet::xml {
class Element;
}

namespace inlet::wml {

enum class Justification : uint8_t {
  Start,
  Center,
  End,
  Both,
  Distribute,
  MediumKashida,
  NumTab,
  HighKashida,
  LowKashida,
  ThaiDistribute,
};

/// The w:val of an element.
std::optional<Justification> ReadJustification(const xml::Element& element);

}  // namespace inlet::wml
