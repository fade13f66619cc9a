/*
 * Parses both texts and compares the resulting values; text that does not parse equals nothing.
 */
#include "support/json_matcher.h"

#include <algorithm>

#include <rapidjson/document.h>

namespace inlet::test {

bool IsSameJson(const std::string& actual, std::string expected) {
  // Empty text is not JSON, so it is compared before parsing and matches only empty text.
  if (actual.empty() || expected.empty()) return actual == expected;
  std::ranges::replace(expected, '\'', '"');
  rapidjson::Document a, b;
  a.Parse<rapidjson::kParseFullPrecisionFlag>(actual.c_str());
  b.Parse<rapidjson::kParseFullPrecisionFlag>(expected.c_str());
  return !a.HasParseError() && !b.HasParseError() && a.operator==(b);
}

}  // namespace inlet::test
