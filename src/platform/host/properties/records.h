// The records that several property sets share. They are compared byte for byte, so they have no
// padding, and their unused bytes are zero.
#pragma once

#include <cstdint>

namespace inlet {

enum class ColorKind : int32_t { Value = 0, Theme = 1 };

/// What a colour record holds in place of a colour that the host chooses.
enum class AutoColor : uint32_t {
  Underline = 0,
  Background = 5,
  Foreground = 8,
  NoHighlight = 0xFFFFFF,
};

/// An index into the host's list of authors.
using AuthorIndex = int32_t;
inline constexpr AuthorIndex kNoAuthor = -1;
inline constexpr AuthorIndex kUnnamedAuthor = -2;

#pragma pack(push, 1)

struct ThemeColor {
  static constexpr uint16_t kNone = 0xFFFF;

  uint16_t index;
  uint16_t shade;  // 0 to 255, or kNone
  uint16_t tint;   // 0 to 255, or kNone
  uint16_t zero;
};

struct ColorRecord {
  /// A smaller value has no alpha: it is the code of an automatic or special colour.
  static constexpr uint32_t kFirstColor = 0x1000000;

  ColorKind kind = ColorKind::Value;
  union {
    ThemeColor theme{};
    uint32_t value;  // 0xFFRRGGBB, or a code
  };
};
static_assert(sizeof(ColorRecord) == 12);

/// A border of a paragraph or a page.
struct BorderRecord {
  int32_t width = 0;  // twips
  int32_t style = 0;
  ColorRecord color;
  uint16_t distance = 0;  // twips from the text
};
static_assert(sizeof(BorderRecord) == 22);

/// A border of a table, a row or a cell.
struct TableBorderRecord {
  uint16_t width = 0;  // twips
  uint16_t style = 0;
  ColorRecord color;
};
static_assert(sizeof(TableBorderRecord) == 16);

/// The shading of a table or a cell.
struct ShadingRecord {
  ColorRecord color;  // of the pattern
  ColorRecord fill;
  int32_t pattern = 0;
};
static_assert(sizeof(ShadingRecord) == 28);

/// Who made a tracked change, and when.
struct ChangeRecord {
  AuthorIndex author = kNoAuthor;
  double date = 0;  // an automation date
};
static_assert(sizeof(ChangeRecord) == 12);

struct RevisionRecord {
  ChangeRecord insertion;
  ChangeRecord formatChange;
  ChangeRecord deletion;
};
static_assert(sizeof(RevisionRecord) == 36);

#pragma pack(pop)

}  // namespace inlet
