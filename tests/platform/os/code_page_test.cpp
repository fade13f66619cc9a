/*
 * Checks the conversion of bytes in several code pages to UTF-16, with U+FFFD for what cannot be
 * converted and empty text for an unknown code page.
 */
#include "platform/os/code_page.h"

#include <gtest/gtest.h>

namespace inlet::test {
namespace {

using namespace std::string_view_literals;

TEST(CodePage, ConvertsEachByteAndMarksWhatItCannot) {
  const struct {
    uint32_t codePage;
    std::string_view bytes;
    WStrView text;
  } kCases[] = {
      {code_page::kAnsi, "caf\xE9 \x80", u"café €"},
      {code_page::kWindowsLatin, "\x81", u"\uFFFD"},
      {code_page::kUtf8, "\xC3\xA9 \xFF.", u"é \uFFFD."},
      {code_page::kUtf8, "a\xE2\x82", u"a\uFFFD\uFFFD"},  // cut off at the end
      {code_page::kMacintosh, "\x80\x8E", u"Äé"},
      {932, "\x82\xA0\x82\xA2", u"あい"},
      {1251, "\xCA\xEE\xE4", u"Код"},
      {1251, "a\0b"sv, u"a\0b"sv},
      {99999, "abc", u""},
  };
  // The row with a null byte needs its sv suffixes, as a plain literal would end at the null.
  for (const auto& [codePage, bytes, text] : kCases) {
    EXPECT_EQ(MultiByteToWideChar(codePage, AsBytes(bytes)), text) << codePage << " " << bytes;
  }
}

}  // namespace
}  // namespace inlet::test
