// The parts of a table that a table style can format separately.
#pragma once

#include <cstddef>
#include <cstdint>

namespace inlet::wml {

enum class TableRegion : uint8_t {
  WholeTable = 0,
  FirstRow = 1,
  LastRow = 2,
  FirstColumn = 3,
  LastColumn = 4,
  OddColumnBand = 5,
  EvenColumnBand = 6,
  OddRowBand = 7,
  EvenRowBand = 8,
  TopRightCell = 9,
  TopLeftCell = 10,
  BottomRightCell = 11,
  BottomLeftCell = 12,
};
inline constexpr size_t kTableRegionCount = 13;

}  // namespace inlet::wml
