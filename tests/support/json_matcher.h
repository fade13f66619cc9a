// Compares JSON by value, so that neither the order of members nor the spelling of numbers counts.
#pragma once

#include <string>

#include <gmock/gmock.h>

namespace inlet::test {

/// The expected text may quote with ' for ".
bool IsSameJson(const std::string& actual, std::string expected);

MATCHER_P(IsJson, expected, std::string("is ") + expected) { return IsSameJson(arg, expected); }

}  // namespace inlet::test
