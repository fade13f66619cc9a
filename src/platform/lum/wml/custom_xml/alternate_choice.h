// The product's extensions to standard properties. Each stands in an mc:Choice, which other
// consumers skip. docs/custom-data.md has the vocabulary.
#pragma once

#include <memory>
#include <variant>
#include <vector>

#include "platform/lum/wml/properties/border.h"
#include "platform/os/text.h"

namespace inlet::wml {

struct CustomMarkFlag {
  bool isSet = false;
};

/// A point is given in ten-thousandths of a side, counted on through the cell's four sides.
struct CustomDiagonal {
  std::optional<int32_t> start;
  std::optional<int32_t> end;
  Border line;
};

struct WmlCustomDiagonals {
  std::vector<CustomDiagonal> diagonals;
};

struct CustomLineNumbering {};

struct CustomFieldText {
  WStr text;
};

struct WmlAlternateChoice {
  std::string requiredPrefix;
  std::variant<CustomMarkFlag, WmlCustomDiagonals, CustomLineNumbering, CustomFieldText> value;
};

/// The extension in the first choice of an mc:AlternateContent; null if that holds none.
std::unique_ptr<WmlAlternateChoice> ReadAlternateChoice(const xml::Element& alternateContent);

}  // namespace inlet::wml
