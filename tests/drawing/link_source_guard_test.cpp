/*
 * Checks that a file name can be entered again only after its guard is released, and that a link
 * string is divided into file and item at its first exclamation mark.
 */
#include "drawing/ole/link_source_guard.h"

#include <gtest/gtest.h>

#include "drawing/ole/link_string.h"

namespace inlet::test {
namespace {

TEST(LinkSourceGuard, RefusesAFileWhileItsSourceIsSetAndForgetsOnlyItsOwnEntry) {
  auto first = LinkSourceGuard::Enter(u"a.xlsx");
  ASSERT_TRUE(first);
  EXPECT_FALSE(LinkSourceGuard::Enter(u"a.xlsx"));
  // Names are compared exactly, so a different case is a different file. This unnamed guard ends
  // with the statement.
  EXPECT_TRUE(LinkSourceGuard::Enter(u"A.xlsx"));
  auto other = LinkSourceGuard::Enter(u"b.xlsx");
  first.reset();
  EXPECT_FALSE(LinkSourceGuard::Enter(u"b.xlsx"));
  EXPECT_TRUE(LinkSourceGuard::Enter(u"a.xlsx"));
  other.reset();
  EXPECT_TRUE(LinkSourceGuard::Enter(u"b.xlsx"));
}

TEST(LinkString, SplitsAtTheFirstMark) {
  const std::tuple<WStrView, WStrView, WStrView> cases[] = {
      {u"C:\\a.xlsx!Sheet1!R1C1", u"C:\\a.xlsx", u"Sheet1!R1C1"},
      {u"!Sheet1", u"", u"Sheet1"},
      {u"C:\\a.xlsx", u"C:\\a.xlsx", u""},
      {u"", u"", u""},
  };
  for (const auto& [link, file, item] : cases) {
    const LinkParts parts = SplitLinkString(link);
    EXPECT_EQ(parts.file, file) << ToUtf8(link);
    EXPECT_EQ(parts.item, item) << ToUtf8(link);
  }
}

}  // namespace
}  // namespace inlet::test
