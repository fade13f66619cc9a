// Builds the binary records of a command-bar part, field by field.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace inlet::test {

class ToolbarBytes {
 public:
  ToolbarBytes& U8(uint8_t value) { return Field(value); }
  ToolbarBytes& U16(uint16_t value) { return Field(value); }
  ToolbarBytes& U32(uint32_t value) { return Field(value); }
  ToolbarBytes& Zeros(size_t count) {
    m_bytes.append(count, '\0');
    return *this;
  }
  ToolbarBytes& Bytes(std::string_view bytes) {
    m_bytes += bytes;
    return *this;
  }
  /// A count of one byte, then the characters.
  ToolbarBytes& WString(std::u16string_view text) {
    return U8(static_cast<uint8_t>(text.size())).Text(text);
  }
  /// A count of two bytes, then the characters.
  ToolbarBytes& Xst(std::u16string_view text) {
    return U16(static_cast<uint16_t>(text.size())).Text(text);
  }

  operator std::string() const { return m_bytes; }
  size_t size() const { return m_bytes.size(); }

 private:
  template <class T>
  ToolbarBytes& Field(T value) {
    for (size_t i = 0; i < sizeof(T); ++i) m_bytes += static_cast<char>(value >> (8 * i) & 0xFF);
    return *this;
  }
  ToolbarBytes& Text(std::u16string_view text) {
    for (const char16_t unit : text) U16(unit);
    return *this;
  }

  std::string m_bytes;
};

/// A whole part: its header with the given cbTBD, then the wrapper's controls and customizations.
inline std::string ToolbarPart(const std::string& controls, uint16_t customizationCount,
                               const std::string& customizations, uint16_t cbTBD = 18) {
  return ToolbarBytes()
      .U8(0x12)
      .U16(0)
      .U8(7)
      .U16(6)
      .U16(12)
      .U16(cbTBD)
      .U16(customizationCount)
      .U32(static_cast<uint32_t>(controls.size()))
      .Bytes(controls)
      .Bytes(customizations);
}

/// A control's header without width and height, and its cid unless the tcid has none.
inline ToolbarBytes ControlHeader(uint8_t type, uint16_t tcid, uint8_t flags = 0) {
  ToolbarBytes bytes;
  bytes.U8(3).U8(1).U8(flags).U8(type).U16(tcid).U32(0).U8(0);
  if (flags & 0x10) bytes.U16(20).U16(10);
  if (tcid != 1 && tcid != 0x1051) bytes.U32(0x100 + tcid);
  return bytes;
}

/// A button with a caption and neither icon nor face.
inline std::string Button(uint16_t tcid, std::u16string_view text) {
  return ControlHeader(1, tcid).U8(0x01).WString(text).U8(0);
}

/// A custom toolbar, tbidForTBD 0, with `count` controls said to follow.
inline std::string CustomToolbar(std::u16string_view name, const std::string& controls,
                                 uint32_t count = 1) {
  return ToolbarBytes()
      .U32(0)
      .U16(0)
      .U16(0)
      .Xst(name)
      .U32(0)
      .U8(2)
      .U8(1)
      .Zeros(14)
      .WString(name)
      .Zeros(5 * 20)
      .U32(0)
      .U16(0)
      .U16(0)
      .U32(count)
      .Bytes(controls);
}

/// The changes to the built-in toolbar `tbid`; each delta's first word is given.
inline std::string Deltas(int32_t tbid, std::initializer_list<uint16_t> firstWords) {
  ToolbarBytes bytes;
  bytes.U32(static_cast<uint32_t>(tbid)).U16(0).U16(static_cast<uint16_t>(firstWords.size()));
  for (const uint16_t word : firstWords) bytes.U16(word).Zeros(16);
  return bytes;
}

}  // namespace inlet::test
