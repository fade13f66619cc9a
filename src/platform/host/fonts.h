// The host's table of fonts, by whose indexes run properties name a font.
#pragma once

#include <span>

#include "platform/os/text.h"
#include "platform/os/unknown.h"

namespace inlet {

/// The scripts that have a default font. As the value of a font property, that default font.
enum class FontSlot : int32_t { Ascii = -1, EastAsian = -2, ComplexScript = -3, HighAnsi = -4 };

/// What the font service gives for a font that it refused.
inline constexpr int32_t kNoFont = -1;

/// A theme font's code is its collection plus its script. Font indexes stay below all of them.
namespace theme_font {
inline constexpr int32_t kMajor = 0x10000;
inline constexpr int32_t kMinor = 0x20000;
inline constexpr int32_t kAscii = 4;
inline constexpr int32_t kComplexScript = 5;
inline constexpr int32_t kEastAsian = 6;
inline constexpr int32_t kHighAnsi = 7;
}  // namespace theme_font

enum class FontFamily : uint8_t {
  Any = 0,
  Roman = 1,
  Swiss = 2,
  Modern = 3,
  Script = 4,
  Decorative = 5
};

#pragma pack(push, 1)

struct NTxHostFontRecord {
  static constexpr int kFamilyShift = 4;
  static constexpr size_t kPanoseSize = 10;
  static constexpr size_t kSignatureSize = 6;
  static constexpr size_t kNameCapacity = 256;

  uint8_t pitchAndFamily = 0;
  uint8_t zero[3] = {};
  uint8_t characterSet = 0;
  uint16_t alternateNamesStart = 0;  // an index into `names`; 0 when there are none
  uint8_t panose[kPanoseSize] = {};
  uint32_t signature[kSignatureSize] = {};  // four words of Unicode ranges, two of code pages
  char16_t names[kNameCapacity] = {};       // the name, a zero, the alternate names, zeros

  /// The text at an index of `names`, which cannot be viewed in place because it is not aligned.
  WStr NameAt(size_t start) const {
    WStr name;
    for (size_t i = start; i < kNameCapacity && names[i] != 0; ++i) name += names[i];
    return name;
  }
};
static_assert(sizeof(NTxHostFontRecord) == 553);

#pragma pack(pop)

struct INTxFontService : IUnknown {
  static constexpr GUID kIid = "{F0A14382-5BD5-4D3C-BFD6-C3553A635ACF}"_guid;

  /// A name that the table already has keeps its index.
  virtual HRESULT AddFont(const NTxHostFontRecord& record, int32_t& index) = 0;
  /// `font` is an index or a theme font's code.
  virtual HRESULT SetDefaultFont(FontSlot slot, int32_t font) = 0;
  /// Fails for a slot that has none.
  virtual HRESULT GetDefaultFont(FontSlot slot, int32_t& font) = 0;
};

struct INTxEmbeddedFontService : IUnknown {
  static constexpr GUID kIid = "{44D72A89-79F6-4D2E-A223-23365E177853}"_guid;

  /// The host copies the font file.
  virtual HRESULT AddEmbeddedFont(std::span<const uint8_t> data) = 0;
};

}  // namespace inlet
