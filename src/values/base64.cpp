/*
 * Decodes Base64 through a table with one entry for each possible byte, so a lookup needs no range
 * check. Text in UTF-16 takes a longer path: it is narrowed, trimmed to whole groups, decoded to
 * bytes and joined again into units.
 */
#include "values/base64.h"

#include <array>

namespace inlet {
namespace {

constexpr size_t kGroupLength = 4;
constexpr size_t kBytesPerGroup = 3;
constexpr uint8_t kPadding = 64;
constexpr uint8_t kInvalid = 0xFF;

constexpr auto kValues = [] {
  constexpr std::string_view kAlphabet =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/=";
  std::array<uint8_t, 256> values{};
  values.fill(kInvalid);
  // The padding sign stands last in the alphabet and so gets 64, the value of `kPadding`.
  for (uint8_t value = 0; const unsigned char letter : kAlphabet) values[letter] = value++;
  return values;
}();

}  // namespace

size_t GetBase64DecodedSize(size_t length) {
  if (length % kGroupLength != 0) throw DapException(E_INVALIDARG);
  return length / kGroupLength * kBytesPerGroup;
}

Bytes DecodeBase64(std::string_view text) {
  Bytes bytes;
  bytes.reserve(GetBase64DecodedSize(text.size()));
  size_t padding = 0;
  for (; !text.empty(); text.remove_prefix(kGroupLength)) {
    const auto value = [&](size_t i) { return kValues[static_cast<unsigned char>(text[i])]; };
    const uint8_t a = value(0), b = value(1), c = value(2), d = value(3);
    // The masks and casts drop the bits above the low six, so padding adds only zeros. "QQ==" has
    // the values 16, 16, 64, 64 and gives 0x41, 0, 0; two bytes of padding are then cut.
    bytes.push_back(static_cast<uint8_t>(a << 2 | (b >> 4 & 0x03)));
    bytes.push_back(static_cast<uint8_t>(b << 4 | (c >> 2 & 0x0F)));
    bytes.push_back(static_cast<uint8_t>(c << 6 | (d & 0x3F)));
    if (d == kPadding) padding += c == kPadding ? 2 : 1;
  }
  bytes.resize(bytes.size() - padding);
  return bytes;
}

WStr DecodeBase64Text(WStrView text) {
  std::string letters = ToUtf8(text);
  std::erase(letters, '\n');
  // Without this trim an incomplete last group would make `DecodeBase64` throw.
  letters.resize(letters.size() - letters.size() % kGroupLength);
  const Bytes bytes = DecodeBase64(letters);

  WStr result;
  for (size_t i = 0; i + 1 < bytes.size(); i += 2) {
    const auto unit = static_cast<char16_t>(bytes[i] | bytes[i + 1] << 8);
    if (unit == 0) break;
    result += unit;
  }
  return result;
}

}  // namespace inlet
