/*
 * Converts bytes to UTF-16 with iconv, in a loop that grows the output when it is full and puts a
 * replacement in place of input that cannot be converted. Once the input is used up, one more call
 * flushes the converter and ends the loop.
 */
#include "platform/os/code_page.h"

#include <iconv.h>

#include <cerrno>

#include "platform/os/scope_exit.h"

namespace inlet {
namespace {

constexpr char16_t kReplacement = u'\uFFFD';

std::string IconvName(uint32_t codePage) {
  switch (codePage) {
    case code_page::kAnsi: return "CP1252";
    case code_page::kUtf8: return "UTF-8";
    case code_page::kMacintosh: return "MACINTOSH";
    default: return "CP" + std::to_string(codePage);
  }
}

}  // namespace

WStr MultiByteToWideChar(uint32_t codePage, ByteView bytes) {
  // Naming the byte order keeps iconv from writing a byte order mark.
  const iconv_t converter = iconv_open("UTF-16LE", IconvName(codePage).c_str());
  if (converter == reinterpret_cast<iconv_t>(-1)) return {};
  const ScopeExit close([&] { iconv_close(converter); });

  // The extra unit keeps the size above zero for empty input; doubling zero would never make room.
  WStr text(bytes.size() + 1, u'\0');
  size_t written = 0;  // in units
  auto* input = reinterpret_cast<char*>(const_cast<uint8_t*>(bytes.data()));
  size_t inputLeft = bytes.size();
  for (;;) {
    auto* output = reinterpret_cast<char*>(text.data() + written);
    size_t outputLeft = (text.size() - written) * sizeof(char16_t);
    // Without input, it ends what a stateful code page has begun.
    const bool isFlush = inputLeft == 0;
    const size_t result = isFlush ? iconv(converter, nullptr, nullptr, &output, &outputLeft)
                                  : iconv(converter, &input, &inputLeft, &output, &outputLeft);
    // Recomputed after failures too, because iconv may have converted part of the input before it
    // stopped.
    written = text.size() - outputLeft / sizeof(char16_t);
    if (result != static_cast<size_t>(-1)) {
      if (isFlush) break;
      continue;
    }
    // The second test guarantees room for the replacement below; after growing, the same bad byte
    // is met again.
    if (errno == E2BIG || written == text.size()) {
      text.resize(2 * text.size());
      continue;
    }
    if (errno != EILSEQ && errno != EINVAL) return {};
    // A byte that makes no character, or a character cut off at the end.
    text[written++] = kReplacement;
    // Skips just one byte, so conversion resumes at the very next one.
    ++input;
    --inputLeft;
  }
  text.resize(written);
  return text;
}

}  // namespace inlet
