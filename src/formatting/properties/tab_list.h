// Tab stops while they are being collected. A file states them in steps: each of the defaults, the
// styles, the list level and the paragraph adds some and clears others.
#pragma once

#include <map>
#include <set>

#include "platform/host/properties/tab_table.h"
#include "values/property_bag.h"

namespace inlet {

namespace wml {
struct ParagraphPr;
}

using TabPositions = std::set<int32_t>;

struct NTxTabList {
  std::map<int32_t, TabRecord> stops;
  TabPositions cleared;

  bool IsEmpty() const { return stops.empty() && cleared.empty(); }
};

/// The tab stops of a style.
struct NTxTabHolder {
  NTxTabList list;
  TabPositions removed;  // the inherited stops that it has cleared
};

/// The stops that the properties themselves set and clear.
NTxTabList ConvertTabList(const wml::ParagraphPr& source);

/// Lays `source` over `target`. `removed` receives the positions of the stops that this takes away.
void MergeTabList(NTxTabList& target, const NTxTabList& source, TabPositions* removed = nullptr);
void MergeTabHolder(const NTxTabHolder& source, NTxTabList& target);
void InheritTabHolder(NTxTabHolder& derived, const NTxTabHolder& base);

/// Drops what a tab table could not hold. For the stops of a style, which are copied again for each
/// paragraph and each derived style.
void KeepLeftmost(NTxTabList& list);
void KeepLeftmost(TabPositions& positions);

/// Whether the bag itself has a tab table with at least one stop.
bool HasTabStops(const lum::NPropertyBagRef& paragraphBag);

/// Sets the stops of the bag's own tab table in `target`.
void CollectTabStops(const lum::NPropertyBagRef& paragraphBag, NTxTabList& target);

/// Stores the leftmost stops, as many as a tab table holds.
void WriteTabStopsProperty(const NTxTabList& list, lum::NPropertyBagRef& paragraphBag);

}  // namespace inlet
