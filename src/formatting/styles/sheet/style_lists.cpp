#include "formatting/styles/sheet/style_lists.h"

#include <algorithm>

#include "formatting/lists/list_level_lookup.h"
#include "formatting/styles/effective_value.h"
#include "formatting/styles/host_style.h"
#include "formatting/styles/style_sheet_builder.h"
#include "framework/importer.h"

namespace inlet {
namespace {

std::vector<INTxHostStyle*> ListParagraphStylesById(const StyleBuild& build) {
  std::vector<std::pair<WStrView, INTxHostStyle*>> entries;
  for (const auto& [id, style] : build.stylesById) {
    if (style->GetType() == StyleType::Paragraph) entries.emplace_back(id, style.Get());
  }
  std::ranges::sort(entries);

  std::vector<INTxHostStyle*> styles;
  styles.reserve(entries.size());
  for (const auto& entry : entries) styles.push_back(entry.second);
  return styles;
}

void LinkStyleToListLevel(StyleBuild& build, INTxHostStyle& style) {
  lum::NPropertyBagRef bag = BagOf(&style);
  if (!bag.Has(paragraph::kList) && !bag.Has(paragraph::kListLevel)) return;

  const auto level = GetEffectivePropertyValue(build.importer, bag, paragraph::kListLevel);
  if (!level && build.written.contains(&style)) {
    bag.Set(paragraph::kListLevel, 0);
    style.SetPropertyBag(bag);
  }
  const auto list = GetEffectivePropertyValue(build.importer, bag, paragraph::kList);
  if (list && *list && IsListLevel(level.value_or(0))) (*list)->LinkStyle(level.value_or(0), style);
}

void ResolveStyleTabStops(StyleBuild& build, INTxHostStyle& style, StyleTabHolders& holders) {
  const auto source = build.sources.find(&style);
  if (source == build.sources.end()) return;
  const NTxTabList& own = source->second->tabs;
  lum::NPropertyBagRef bag = BagOf(&style);
  const lum::NPropertyBagRef levelBag = GetOwnListLevelBag(bag);
  const auto base = holders.find(GetStyleReference(bag));
  const bool inherits = base != holders.end() && !base->second.list.IsEmpty();
  if (!inherits && !HasTabStops(levelBag) && own.IsEmpty()) return;

  NTxTabHolder holder;
  if (base != holders.end()) InheritTabHolder(holder, base->second);
  CollectTabStops(levelBag, holder.list);
  MergeTabList(holder.list, own, &holder.removed);
  KeepLeftmost(holder.list);
  KeepLeftmost(holder.removed);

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
  StyleChains& chains = build.importer.GetStyleSheetBuilder().GetStyleChains();
  std::ranges::stable_sort(styles, {},
                           [&](INTxHostStyle* style) { return chains.Of(style).depth; });
  for (INTxHostStyle* style : styles) {
    if (build.importer.IsCancelled()) return;
    ResolveStyleTabStops(build, *style, holders);
  }
}

}  // namespace inlet
