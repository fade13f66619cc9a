#include "formatting/styles/style_cache.h"

#include <unordered_set>
#include <vector>

#include "formatting/properties/paragraph_properties.h"
#include "formatting/properties/run_properties.h"
#include "formatting/properties/tab_list.h"
#include "formatting/styles/region_priority.h"
#include "formatting/styles/style_chains.h"
#include "formatting/tables/cell_properties.h"
#include "formatting/tables/row_properties.h"
#include "platform/host/properties/cell.h"
#include "platform/host/properties/run.h"
#include "platform/lum/wml/styles/style.h"

namespace inlet {
namespace {

NTxTableStyleBagSet ConvertTableStylePr(NDxDocument& document, const wml::StyleFormatting& source) {
  NTxTableStyleBagSet set;
  set.paragraphBag = lum::NPropertyBagRef(GetDefaultParagraphTemplate());
  if (const wml::ParagraphPr* paragraph = source.paragraph.get()) {
    ConvertParagraphProperties(document, paragraph, ConversionMode::TableStyle, set.paragraphBag);
    if (NTxTabList tabs = ConvertTabList(*paragraph); !tabs.IsEmpty()) {
      KeepLeftmost(tabs);
      set.tabs = std::make_shared<NTxTabList>(std::move(tabs));
    }
  }
  if (lum::NPropertyBagRef bag(GetDefaultRunTemplate());
      Succeeded(ConvertRunProperties(document, source.run.get(), bag))) {
    set.runBag = std::move(bag);
  }
  if (lum::NPropertyBagRef bag(GetDefaultTableTemplate());
      Succeeded(ConvertTableRowProperties(document, source.table.get(), source.row.get(), bag))) {
    set.rowBag = std::move(bag);
  }
  if (source.cell) {
    set.cellBag = lum::NPropertyBagRef(GetDefaultCellTemplate());
    ConvertCellProperties(document, *source.cell, set.cellBag);
  }
  return set;
}

/// Leaves what the style passes on. A tracked change of the style is no change of what it formats,
/// the table's borders are looked up as a whole, and a cell takes no text direction from a style.
void KeepInheritedProperties(NTxTableStyleBagSet& set) {
  for (lum::NPropertyBagRef* bag : {&set.rowBag, &set.cellBag, &set.paragraphBag, &set.runBag}) {
    bag->Remove(lum::kParentBag);
  }
  set.runBag.Remove(run::kRevision);
  set.paragraphBag.Remove(paragraph::kChange);
  set.rowBag.Remove(paragraph::kChange);
  set.rowBag.Remove(table::kBorders);
  set.cellBag.Remove(cell::kTextDirection);
}

void MergeTableStyleBagSet(NTxTableStyleBagSet& derived, const NTxTableStyleBagSet& base) {
  derived.rowBag = LayOver(derived.rowBag, base.rowBag);
  derived.cellBag = LayOver(derived.cellBag, base.cellBag);
  derived.paragraphBag = LayOver(derived.paragraphBag, base.paragraphBag);
  derived.runBag = LayOver(derived.runBag, base.runBag);
}

void MergeTableStyleEntry(NTxTableStyleEntry& derived, const NTxTableStyleEntry& base) {
  if (!derived.borders) derived.borders = base.borders;
  for (size_t i = 0; i < wml::kTableRegionCount; ++i) {
    MergeTableStyleBagSet(derived.regions[i], base.regions[i]);
  }
}

NTxTableStyleBagSet MergeTextFormatting(const NTxTableStyleEntry& entry, CnfFlags flags) {
  std::vector<const NTxTableStyleBagSet*> sets;
  ForEachRegion(flags, Corners::One,
                [&](wml::TableRegion region) { sets.push_back(&entry[region]); });

  NTxTableStyleBagSet merged;
  NTxTabList tabs;
  for (; !sets.empty(); sets.pop_back()) {
    const NTxTableStyleBagSet& set = *sets.back();
    merged.paragraphBag = LayOver(set.paragraphBag, merged.paragraphBag);
    merged.runBag = LayOver(set.runBag, merged.runBag);
    if (set.tabs) MergeTabList(tabs, *set.tabs);
  }
  if (!tabs.IsEmpty()) merged.tabs = std::make_shared<NTxTabList>(std::move(tabs));
  return merged;
}

}  // namespace

const NTxTableStyleEntry* NTxStyleCache::AddTableStyle(NDxDocument& document,
                                                       const wml::WmlStyle& style) {
  if (style.id.empty()) return nullptr;
  NTxTableStyleEntry entry;
  entry.basedOn = style.basedOn;
  if (style.formatting.table) entry.borders = style.formatting.table->borders.get();
  entry[wml::TableRegion::WholeTable] = Convert(document, style.formatting);
  for (const auto& [region, formatting] : style.regions) {
    if (region == wml::TableRegion::WholeTable) continue;
    entry[region] = Convert(document, formatting);
  }
  return &(m_entries[style.id] = std::move(entry));
}

// The conversion depends on nothing but the models, and bags are copied on write.
const NTxTableStyleBagSet& NTxStyleCache::Convert(NDxDocument& document,
                                                  const wml::StyleFormatting& source) {
  const FormattingModels models{source.paragraph.get(), source.run.get(), source.table.get(),
                                source.row.get(), source.cell.get()};
  const auto [found, isNew] = m_conversions.try_emplace(models);
  if (isNew) found->second = ConvertTableStylePr(document, source);
  return found->second;
}

void NTxStyleCache::ResolveTableStyleInheritance() {
  // The models may go once the styles are converted.
  m_conversions.clear();
  for (auto& [id, entry] : m_entries) {
    for (NTxTableStyleBagSet& set : entry.regions) KeepInheritedProperties(set);
  }

  // Each walk ends at a style that an earlier one has completed, or after going round a loop.
  std::unordered_set<const NTxTableStyleEntry*> visited;
  for (auto& [id, entry] : m_entries) {
    std::vector<NTxTableStyleEntry*> chain{&entry};
    for (auto base = m_entries.find(entry.basedOn); base != m_entries.end();
         base = m_entries.find(base->second.basedOn)) {
      chain.push_back(&base->second);
      if (!visited.insert(chain.back()).second) break;
    }
    visited.insert(&entry);
    for (size_t i = chain.size() - 1; i > 0; --i) MergeTableStyleEntry(*chain[i - 1], *chain[i]);
  }
}

const NTxTableStyleEntry* NTxStyleCache::FindTableStyleEntry(WStrView id) const {
  if (id.empty()) return nullptr;
  const auto found = m_entries.find(id);
  return found == m_entries.end() ? nullptr : &found->second;
}

const wml::TableBorders* NTxStyleCache::FindTableStyleBorders(WStrView id) const {
  const NTxTableStyleEntry* entry = FindTableStyleEntry(id);
  return entry ? entry->borders : nullptr;
}

const NTxTableStyleBagSet& NTxStyleCache::GetTextFormatting(const NTxTableStyleEntry& entry,
                                                            CnfFlags flags) {
  const auto [found, isNew] = m_textFormatting.try_emplace({&entry, flags});
  if (isNew) found->second = MergeTextFormatting(entry, flags);
  return found->second;
}

}  // namespace inlet
