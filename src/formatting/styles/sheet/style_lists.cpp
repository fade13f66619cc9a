/*
 * Links the build's paragraph styles to their list levels, then works out the tab stops that each
 * one ends up with. The first pass may write a level into a style's bag, and the second reads the
 * level's stops through that bag, so their order matters. The holders passed in collect the
 * results and serve as the inherited stops for styles further down the chain.
 */
#include "formatting/styles/sheet/style_lists.h"

#include <algorithm>
#include <unordered_map>

#include "formatting/lists/list_level_lookup.h"
#include "formatting/styles/effective_value.h"
#include "formatting/styles/host_style.h"
#include "framework/importer.h"

namespace inlet {
namespace {

std::vector<INTxHostStyle*> ListParagraphStylesById(const StyleBuild& build) {
  std::vector<std::pair<WStrView, INTxHostStyle*>> entries;
  for (const auto& [id, style] : build.stylesById) {
    if (style->GetType() == StyleType::Paragraph) entries.emplace_back(id, style.Get());
  }
  // The hash map has no fixed order, so sorting by id makes the result repeatable. A host style
  // that two ids share appears twice.
  std::ranges::sort(entries);

  std::vector<INTxHostStyle*> styles;
  styles.reserve(entries.size());
  for (const auto& entry : entries) styles.push_back(entry.second);
  return styles;
}

/// Goes up to the first style whose number is known, which also ends a loop, and counts on the way
/// back.
size_t CountBases(INTxHostStyle* style, std::unordered_map<INTxHostStyle*, size_t>& counts) {
  // Holds pointers to the counts, which stay valid while the map grows, as unordered_map does not
  // move its elements.
  std::vector<size_t*> path;
  for (INTxHostStyle* next = style; next; next = BaseOf(next)) {
    const auto [entry, isNew] = counts.try_emplace(next, 0);
    path.push_back(&entry->second);
    if (!isNew) break;
  }
  // For C based on B based on A, all new, A stays 0, B becomes 1 and C becomes 2. If the walk
  // ended at a known style, counting goes on from its number.
  for (size_t i = path.size() - 1; i > 0; --i) *path[i - 1] = *path[i] + 1;
  return *path.front();
}

/// In the order of their number of bases, and otherwise as they were.
void SortBasesFirst(std::vector<INTxHostStyle*>& styles) {
  // Shared by all the calls, so that a base common to many styles is walked only once.
  std::unordered_map<INTxHostStyle*, size_t> counts;
  std::vector<std::pair<size_t, INTxHostStyle*>> entries;
  entries.reserve(styles.size());
  for (INTxHostStyle* style : styles) entries.emplace_back(CountBases(style, counts), style);
  std::ranges::stable_sort(entries, {}, &std::pair<size_t, INTxHostStyle*>::first);
  for (size_t i = 0; i < styles.size(); ++i) styles[i] = entries[i].second;
}

void LinkStyleToListLevel(StyleBuild& build, INTxHostStyle& style) {
  lum::NPropertyBagRef bag = BagOf(&style);
  if (!bag.Has(paragraph::kList) && !bag.Has(paragraph::kListLevel)) return;

  const auto level = GetEffectivePropertyValue(build.importer, bag, paragraph::kListLevel);
  // A style that names a list but has no level anywhere gets level 0 written out, though only if
  // the build wrote its properties. The link below uses 0 in either case.
  if (!level && build.written.contains(&style)) {
    bag.Set(paragraph::kListLevel, 0);
    style.SetPropertyBag(bag);
  }
  const auto list = GetEffectivePropertyValue(build.importer, bag, paragraph::kList);
  if (list && *list && IsListLevel(level.value_or(0))) (*list)->LinkStyle(level.value_or(0), style);
}

void ResolveStyleTabStops(StyleBuild& build, INTxHostStyle& style, StyleTabHolders& holders) {
  const auto source = build.sources.find(&style);
  // Only styles that a collected paragraph style stands behind are handled, since the document's
  // own tabs come from there.
  if (source == build.sources.end()) return;
  const NTxTabList& own = source->second->tabs;
  lum::NPropertyBagRef bag = BagOf(&style);
  const lum::NPropertyBagRef levelBag = GetOwnListLevelBag(bag);
  const auto base = holders.find(GetStyleReference(bag));
  const bool inherits = base != holders.end() && !base->second.list.IsEmpty();
  // With no stops from base, level or style, no holder is stored, and styles based on this one
  // find nothing to inherit.
  if (!inherits && !HasTabStops(levelBag) && own.IsEmpty()) return;

  NTxTabHolder holder;
  // The layers go from far to near: the base's stops, then the list level's, then the style's own,
  // which can also remove inherited ones.
  if (base != holders.end()) InheritTabHolder(holder, base->second);
  CollectTabStops(levelBag, holder.list);
  MergeTabList(holder.list, own, &holder.removed);
  KeepLeftmost(holder.list);
  KeepLeftmost(holder.removed);

  // A style that the host kept is not changed, but its holder is still stored for the styles based
  // on it.
  if (bag && build.written.contains(&style)) {
    WriteTabStopsProperty(holder.list, bag);
    style.SetPropertyBag(bag);
  }
  holders[&style] = std::move(holder);
}

}  // namespace

void LinkStyleLists(StyleBuild& build, StyleTabHolders& holders) {
  std::vector<INTxHostStyle*> styles = ListParagraphStylesById(build);
  for (INTxHostStyle* style : styles) {
    if (build.importer.IsCancelled()) return;
    LinkStyleToListLevel(build, *style);
  }

  // Bases first, so that each style inherits tab stops that are final.
  SortBasesFirst(styles);
  for (INTxHostStyle* style : styles) {
    if (build.importer.IsCancelled()) return;
    ResolveStyleTabStops(build, *style, holders);
  }
}

}  // namespace inlet
