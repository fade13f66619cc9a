// The properties of a bookmark, and the record of a range that is remembered without one.
#pragma once

#include <array>

#include "platform/host/text.h"

namespace inlet {

namespace bookmark {

// The columns word: the first column, the column after the last, and whether either was given.
inline constexpr uint32_t kColumnMask = 0x7F;
inline constexpr int kColumnLimitShift = 8;
inline constexpr uint32_t kHasColumns = 0x8000;

inline constexpr Property<WStr> kName{0xF0000001, "name"};
inline constexpr Property<uint32_t> kColumns{0xE0000003, "columns"};

using Properties = PropertySet<kName, kColumns>;

}  // namespace bookmark

const NPropertyBagTemplate& GetBookmarkTemplate();

struct BookmarkRecord {
  /// The flags of a range that covers some columns of a table.
  static constexpr uint16_t kColumnFlags = 0x800 | 0x400 | 0x8;

  uint16_t flags = 1;
  uint8_t hostFlags = 1;
  uint8_t zero = 0;
  Position start = 0;
  Position end = 0;
  Position hostPosition = 0;
  uint16_t firstColumn = 1;
  uint16_t columnLimit = 1;  // the column after the last
  std::array<uint32_t, 4> hostWords{};
};
static_assert(sizeof(BookmarkRecord) == 36);

}  // namespace inlet
