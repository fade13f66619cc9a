/*
 * Reads tab stops from the file's properties, merges lists of them and moves them to and from the
 * host's fixed-size tab table. A list keeps its stops in a map and its clearings in a set, both
 * ordered by position, so a position has at most one stop and cutting from the end drops the
 * rightmost ones. Clearings matter only during merging, since the table stores stops alone.
 */
#include "formatting/properties/tab_list.h"

#include "platform/host/properties/paragraph.h"
#include "platform/lum/wml/properties/paragraph_pr.h"
#include "platform/os/enum_map.h"

namespace inlet {
namespace {

using wml::TabKind;
using wml::TabLeader;

constexpr EnumMap<TabKind, TabAlignment> kAlignments{{TabKind::Center, TabAlignment::Center},
                                                     {TabKind::End, TabAlignment::Right},
                                                     {TabKind::Decimal, TabAlignment::Decimal},
                                                     {TabKind::Bar, TabAlignment::Bar}};

// Heavy and Underscore share a character, so they look the same after conversion. A leader missing
// here means none.
constexpr EnumMap<TabLeader, char16_t> kLeaders{{TabLeader::Dot, u'.'},
                                                {TabLeader::Hyphen, u'-'},
                                                {TabLeader::Underscore, u'_'},
                                                {TabLeader::Heavy, u'_'},
                                                {TabLeader::MiddleDot, u'\u00B7'}};

TabRecord ConvertTabStop(const wml::TabStop& stop) {
  const char16_t leader = Lookup(kLeaders, stop.leader).value_or(0);
  // Kinds that the table does not list become left-aligned.
  return {.alignment = Lookup(kAlignments, stop.kind).value_or(TabAlignment::Left),
          .hasLeader = leader != 0,
          .leaderIsCharacter = true,
          .leader = leader};
}

template <class Ordered>
void Truncate(Ordered& stops) {
  while (stops.size() > TabTable::kCapacity) stops.erase(std::prev(stops.end()));
}

}  // namespace

NTxTabList ConvertTabList(const wml::ParagraphPr& source) {
  NTxTabList list;
  for (const wml::TabStop& stop : source.tabs) {
    if (stop.kind == TabKind::Clear) {
      list.cleared.insert(stop.position);
    } else {
      // Of two stops at the same position, the later one wins.
      list.stops[stop.position] = ConvertTabStop(stop);
    }
  }
  return list;
}

// A clearing that meets a stop is used up by removing it; one that meets none is kept in
// `cleared`. With a stop at 720 in `target` and a source that clears 720 and 1440 and sets 2160,
// the stop at 2160 remains, 1440 is kept as cleared and `removed` receives 720.
void MergeTabList(NTxTabList& target, const NTxTabList& source, TabPositions* removed) {
  for (const int32_t position : source.cleared) {
    if (target.stops.erase(position) == 0) {
      target.cleared.insert(position);
    } else if (removed) {
      removed->insert(position);
    }
  }
  // Must follow the clearings: a position that the source both clears and sets ends up with its
  // new stop.
  for (const auto& [position, stop] : source.stops) target.stops[position] = stop;
}

void MergeTabHolder(const NTxTabHolder& source, NTxTabList& target) {
  target.cleared.insert(source.removed.begin(), source.removed.end());
  MergeTabList(target, source.list);
}

void InheritTabHolder(NTxTabHolder& derived, const NTxTabHolder& base) {
  MergeTabList(derived.list, base.list, &derived.removed);
  derived.removed.insert(base.removed.begin(), base.removed.end());
}

// Stops and clearings are cut separately, each to the capacity of a table.
void KeepLeftmost(NTxTabList& list) {
  Truncate(list.stops);
  Truncate(list.cleared);
}

void KeepLeftmost(TabPositions& positions) { Truncate(positions); }

bool HasTabStops(const lum::NPropertyBagRef& paragraphBag) {
  const TabTable* table = paragraphBag.Get(paragraph::kTabs);
  return table && table->count > 0;
}

void CollectTabStops(const lum::NPropertyBagRef& paragraphBag, NTxTabList& target) {
  const TabTable* table = paragraphBag.Get(paragraph::kTabs);
  if (!table) return;
  // The second bound keeps the loop inside the arrays even if the stored count is larger than the
  // capacity.
  for (int i = 0; i < table->count && i < TabTable::kCapacity; ++i) {
    const int32_t position = table->positions[i];
    target.stops[position] = table->stops[i];
  }
}

// An empty list is stored too, as a table with no stops, which HasTabStops reports as having none.
void WriteTabStopsProperty(const NTxTabList& list, lum::NPropertyBagRef& paragraphBag) {
  TabTable table;
  for (const auto& [position, stop] : list.stops) {
    if (table.count == TabTable::kCapacity) break;
    table.positions[table.count] = position;
    table.stops[table.count] = stop;
    ++table.count;
  }
  paragraphBag.Set(paragraph::kTabs, table);
}

}  // namespace inlet
