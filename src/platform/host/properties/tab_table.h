// The tab stops of a paragraph, as one record.
#pragma once

#include <cstdint>

namespace inlet {

enum class TabAlignment : int32_t { Left = 0, Center = 1, Right = 2, Decimal = 3, Bar = 4 };

#pragma pack(push, 1)

struct TabRecord {
  TabAlignment alignment = TabAlignment::Left;
  int32_t hasLeader = 0;
  int32_t leaderIsCharacter = 0;  // else `leader` is a kind of leader
  int32_t leader = 0;
};

struct TabTable {
  static constexpr int kCapacity = 64;

  int32_t zero = 0;
  int16_t count = 0;
  int32_t positions[kCapacity] = {};  // twips, ascending
  TabRecord stops[kCapacity];
};
static_assert(sizeof(TabTable) == 1286);

#pragma pack(pop)

/// A table without stops, as the host makes it: its unused records are not zero.
constexpr TabTable InitTabTable() {
  constexpr TabRecord kUnused{static_cast<TabAlignment>(6), 1, 1, 24};
  TabTable table;
  for (TabRecord& stop : table.stops) stop = kUnused;
  return table;
}

}  // namespace inlet
