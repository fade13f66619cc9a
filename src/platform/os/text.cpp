#include "platform/os/text.h"

#include <algorithm>
#include <cstring>

#include <QString>

namespace inlet {
namespace {

constexpr unsigned kFirstNonAscii = 0x80;
constexpr size_t kWordSize = sizeof(uint64_t);
constexpr uint64_t kHighBits = 0x8080808080808080;  // of each byte of a word

template <class Char>
bool IsAscii(std::basic_string_view<Char> text) {
  unsigned bits = 0;
  for (const Char unit : text) bits |= static_cast<std::make_unsigned_t<Char>>(unit);
  return bits < kFirstNonAscii;
}

/// Widens a word of bytes, each to a unit of its own, and gives the word for the check.
uint64_t WidenWord(const char* in, char16_t* out) {
  // A copy of its own, which the writes cannot alias, lets the compiler widen it as one.
  unsigned char units[kWordSize];
  std::memcpy(units, in, kWordSize);
  for (size_t i = 0; i < kWordSize; ++i) out[i] = units[i];
  uint64_t word;
  std::memcpy(&word, units, kWordSize);
  return word;
}

QStringView ToQt(WStrView text) { return {text.data(), static_cast<qsizetype>(text.size())}; }

}  // namespace

WStr FromUtf8(std::string_view text) {
  // Most text is ASCII, so it is widened and checked in one pass, a word at a time.
  WStr widened(text.size(), u'\0');
  char16_t* const out = widened.data();
  const char* const in = text.data();
  uint64_t bits = 0;
  if (text.size() >= kWordSize) {
    // The last word overlaps the one before it where the size is no multiple of a word's.
    const size_t last = text.size() - kWordSize;
    for (size_t at = 0; at < last; at += kWordSize) bits |= WidenWord(in + at, out + at);
    bits |= WidenWord(in + last, out + last);
  } else {
    for (size_t at = 0; at != text.size(); ++at) {
      bits |= static_cast<unsigned char>(in[at]);
      out[at] = static_cast<unsigned char>(in[at]);
    }
  }
  if ((bits & kHighBits) == 0) return widened;

  // Qt drops a leading U+FEFF as a byte-order mark, but in a document it is a character.
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  WStr result;
  for (; text.starts_with(kByteOrderMark); text.remove_prefix(kByteOrderMark.size())) {
    result += u'\uFEFF';
  }
  const QString rest = QString::fromUtf8(text.data(), static_cast<int>(text.size()));
  return std::move(result.append(reinterpret_cast<const char16_t*>(rest.utf16()), rest.size()));
}

std::string ToUtf8(WStrView text) {
  if (IsAscii(text)) return {text.begin(), text.end()};
  return ToQt(text).toUtf8().toStdString();
}

WStr FoldCase(WStrView text) {
  WStr folded(text);
  for (char16_t& c : folded) {
    if (c >= 0x80) return ToQt(text).toString().toCaseFolded().toStdU16String();
    if (c >= u'A' && c <= u'Z') c += u'a' - u'A';
  }
  return folded;
}

bool EqualsIgnoringCase(WStrView a, WStrView b) {
  return ToQt(a).compare(ToQt(b), Qt::CaseInsensitive) == 0;
}

std::string ToLowerAscii(std::string_view text) {
  std::string result(text);
  std::ranges::transform(result, result.begin(), [](char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
  });
  return result;
}

}  // namespace inlet
