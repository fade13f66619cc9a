// Checks the numbers in a bag by the ids under which the host knows them.
#pragma once

#include <optional>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "values/property_bag.h"

namespace inlet::test {

/// A property without a number must be absent.
using Values = std::vector<std::pair<PropertyId, std::optional<int64_t>>>;

inline testing::AssertionResult Holds(const lum::NPropertyBagRef& bag, const Values& values) {
  for (const auto& [id, expected] : values) {
    const PropertyValue* found = bag.FindPropertyValue(id);
    if (expected ? found && *found == static_cast<uint32_t>(*expected) : !found) continue;
    return testing::AssertionFailure() << (testing::Message() << std::hex << id) << " is "
                                       << (found ? std::to_string(*found) : "absent");
  }
  return testing::AssertionSuccess();
}

}  // namespace inlet::test
