#include "platform/os/text.h"

#include <gtest/gtest.h>

namespace inlet {
namespace {

// The ASCII path goes a word at a time, so a character outside it must be found wherever it
// stands: in a whole word, at a word's edge or in the tail after the last word.
TEST(Text, WidensUtf8WhereverItsFirstNonAsciiCharacterStands) {
  for (size_t length = 0; length <= 20; ++length) {
    const std::string ascii(length, 'x');
    EXPECT_EQ(FromUtf8(ascii), WStr(length, u'x')) << length;
    for (size_t at = 0; at < length; ++at) {
      std::string text = ascii;
      text.replace(at, 1, "\xC3\xA9");  // é
      WStr expected(length, u'x');
      expected[at] = u'\u00E9';
      EXPECT_EQ(FromUtf8(text), expected) << length << " " << at;
    }
  }
  EXPECT_EQ(FromUtf8("\xEF\xBB\xBF"
                     "abcdefgh"),
            u"\uFEFFabcdefgh");
  EXPECT_EQ(ToUtf8(FromUtf8("abcdefgh\xE2\x80\x91ijk")), "abcdefgh\xE2\x80\x91ijk");
}

}  // namespace
}  // namespace inlet
