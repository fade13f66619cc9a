/*
 * Checks the lookup from a numeric command id to its name, which succeeds for known ids and fails
 * for others.
 */
#include "customization/keys/command_names.h"

#include <gtest/gtest.h>

namespace inlet {
namespace {

TEST(CommandNames, AreFoundByExactIdAndLeaveTheNameAloneOtherwise) {
  const std::pair<uint32_t, const char16_t*> cases[] = {
      {1, u"Help"},    {101, u"ApplyStyleName"}, {7137, u"AlignCenterVertical"},
      {69, u"GoBack"}, {533, u"FontSize"},       {0, nullptr},
      {102, nullptr},  {7138, nullptr},          {0xFFFFFFFF, nullptr}};
  for (const auto& [id, expected] : cases) {
    Bstr name;
    EXPECT_EQ(LookupCommandName(id, name), expected != nullptr) << id;
    EXPECT_EQ(name, expected ? Bstr(expected) : Bstr()) << id;
  }
  // Starts with text, because the empty names in the loop could not tell an untouched output from
  // a cleared one.
  Bstr kept(u"kept");
  EXPECT_FALSE(LookupCommandName(102, kept));
  EXPECT_EQ(kept, Bstr(u"kept"));
}

}  // namespace
}  // namespace inlet
