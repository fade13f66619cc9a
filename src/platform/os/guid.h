// The 128-bit identifier of an interface or a class.
#pragma once

#include <array>
#include <compare>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

namespace inlet {

struct GUID {
  uint32_t data1 = 0;
  uint16_t data2 = 0;
  uint16_t data3 = 0;
  std::array<uint8_t, 8> data4{};

  // Compares the fields in the order of declaration, which also lets a GUID be a key in ordered
  // containers.
  auto operator<=>(const GUID&) const = default;
};

/// Reads the braced form, "{00112233-4455-6677-8899-AABBCCDDEEFF}", in either case.
constexpr std::optional<GUID> ParseGuid(std::string_view text) {
  // An x stands for a hex digit; the other characters must match exactly.
  constexpr std::string_view kPattern = "{xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx}";
  // Both halves are 16 long, so the position modulo 16 is the digit's value in either case: 'A' is
  // at 26, and 26 % 16 = 10.
  constexpr std::string_view kDigits = "0123456789abcdef0123456789ABCDEF";
  if (text.size() != kPattern.size()) return std::nullopt;

  std::array<uint64_t, 2> halves{};
  size_t digitCount = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if (kPattern[i] != 'x') {
      if (text[i] != kPattern[i]) return std::nullopt;
      continue;
    }
    const size_t digit = kDigits.find(text[i]);
    if (digit == std::string_view::npos) return std::nullopt;
    // The pattern has 32 digits, so the first 16 fill halves[0] and the rest halves[1].
    uint64_t& half = halves[digitCount++ / 16];
    half = half << 4 | digit % 16;
  }

  // A first half of 0x0011223344556677 splits into 0x00112233, 0x4455 and 0x6677; the casts drop
  // the higher bits.
  GUID guid{static_cast<uint32_t>(halves[0] >> 32), static_cast<uint16_t>(halves[0] >> 16),
            static_cast<uint16_t>(halves[0])};
  for (size_t i = 0; i < guid.data4.size(); ++i) {
    // Takes the highest byte first, with shifts from 56 down to 0.
    guid.data4[i] = static_cast<uint8_t>(halves[1] >> (56 - 8 * i));
  }
  return guid;
}

/// The braced form in upper case.
inline std::string FormatGuid(const GUID& guid) {
  // 38 characters and the terminating zero.
  std::array<char, 39> text{};
  std::snprintf(text.data(), text.size(), "{%08X-%04X-%04X-%02X%02X-%02X%02X%02X%02X%02X%02X}",
                guid.data1, guid.data2, guid.data3, guid.data4[0], guid.data4[1], guid.data4[2],
                guid.data4[3], guid.data4[4], guid.data4[5], guid.data4[6], guid.data4[7]);
  return text.data();
}

// In a constant expression, malformed text fails to compile; at run time, value() throws.
constexpr GUID operator""_guid(const char* text, size_t size) {
  return ParseGuid({text, size}).value();
}

}  // namespace inlet
