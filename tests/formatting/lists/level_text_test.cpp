/*
 * Checks how level texts turn %1 to %9 into control characters with a table of their places, and
 * how the text of a changed number is parsed.
 */
#include "formatting/lists/level_text.h"

#include <gtest/gtest.h>

namespace inlet {
namespace {

TEST(LevelText, ReplacesPlaceholdersAndRecordsWhereTheyStand) {
  EXPECT_EQ(ConvertLevelText(u"%1.%2."), (LevelText{u"\1.\2.", {1, 3}}));
  EXPECT_EQ(ConvertLevelText(u"(%3"), (LevelText{u"(\3", {0, 0, 2}}));
  // Positions count from 1 and 0 means absent: here \1 is the fifth character. %0 and a lone %
  // stay plain text.
  EXPECT_EQ(ConvertLevelText(u"%0 %%1 %"), (LevelText{u"%0 %\1 %", {5}}));
}

TEST(LevelText, RecordsNoPositionThatAByteCannotHold) {
  const WStr lead(256, u'x');
  // The placeholder would stand at 257, above the 255 that a byte holds.
  EXPECT_EQ(ConvertLevelText(lead + u"%1"), (LevelText{lead + u"\1", {}}));
}

TEST(LevelText, IsCutAtALengthThatNoNumberHas) {
  EXPECT_EQ(ConvertLevelText(WStr(5000, u'x')).text.size(), 1024u);
}

TEST(LevelText, ReadsTheNumbersAndFormatsOfAChangedNumber) {
  NumberingRevision revision;
  // The text before the first placeholder is dropped, and a number too large for 32 bits becomes
  // INT32_MAX.
  ParseNumberingChangeText(u":7%1:3:0:.%2:99999999999:4:)", revision);
  EXPECT_EQ(revision.text, (LevelText{u"\1.\2)", {1, 3}}));
  EXPECT_EQ(revision.numbers, (std::array<int32_t, kListLevelCount>{3, INT32_MAX}));
  EXPECT_EQ(revision.formats, (std::array<uint8_t, kListLevelCount>{0, 4}));
}

}  // namespace
}  // namespace inlet
