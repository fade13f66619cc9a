/*
 * Checks that import warnings reach the owner as one message, without repeats or empty texts and
 * within limits on number and length.
 */
#include "framework/warning_collector.h"

#include "host/application.h"
#include "support/import.h"

namespace inlet::test {
namespace {

std::vector<WStr> Show(const std::vector<WStr>& texts) {
  const Imported doc;
  NTxWarningCollector collector(doc.Host());
  for (const WStr& text : texts) collector.AddImportWarning(text);
  collector.ShowImportWarnings();
  return doc.Host().GetOwner().GetMessages();
}

TEST(Warnings, AreShownOnceEachInOneSortedMessage) {
  EXPECT_EQ(Show({u"b", u"a", u"b", u""}), std::vector<WStr>{u"ab"});
  EXPECT_TRUE(Show({u""}).empty());
}

TEST(Warnings, AreCutToTheirNumberAndLength) {
  std::vector<WStr> many;
  // Adds 53 texts, 153 down to 101; 51 are kept, and the last two added, 102 and 101, are lost.
  for (char16_t c = 153; c > 100; --c) many.emplace_back(1, c);
  const WStr kept = Show(many).at(0);
  EXPECT_EQ(kept.size(), 51u);
  EXPECT_EQ(kept.front(), 103);

  EXPECT_EQ(Show({WStr(1000, u'a'), WStr(23, u'b')}).at(0).size(), 1023u);
  // 1000 + 24 passes the 1023 that still fitted above, and c is dropped too although 1001 would
  // fit: the first text that is too long ends the message.
  EXPECT_EQ(Show({WStr(1000, u'a'), WStr(24, u'b'), u"c"}).at(0).size(), 1000u);
}

}  // namespace
}  // namespace inlet::test
