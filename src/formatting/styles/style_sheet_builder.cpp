#include "formatting/styles/style_sheet_builder.h"

#include "formatting/lists/list_level_lookup.h"
#include "formatting/styles/host_style.h"
#include "formatting/styles/sheet/style_flattening.h"
#include "formatting/styles/sheet/style_import.h"
#include "formatting/styles/sheet/style_links.h"
#include "formatting/styles/sheet/style_lists.h"
#include "framework/importer.h"
#include "platform/host/atoms.h"
#include "platform/host/document.h"
#include "platform/host/properties/paragraph.h"

namespace inlet {
namespace {

/// The style's frame, completed from the default one. Atoms are shared, so it is a new one.
void MergeFrames(const lum::NPropertyBagRef& defaults, lum::NPropertyBagRef& bag) {
  const NFrameAtom* own = bag.Get(paragraph::kFrame);
  const NFrameAtom* fallback = defaults.Get(paragraph::kFrame);
  if (!own || !fallback) return;
  const auto merged =
      MakeCom<NFrameAtom>(own->GetDataLayer(), LayOver(own->GetBag(), fallback->GetBag()));
  bag.Set(paragraph::kFrame, merged.Get());
}

void MergeMissingStyleProperties(const lum::NPropertyBagRef& defaults, lum::NPropertyBagRef& bag) {
  MergeFrames(defaults, bag);
  const lum::NPropertyBagRef levelBag = GetOwnListLevelBag(bag);
  defaults.ForEachProperty([&](PropertyId id, PropertyValue value) {
    const bool isGivenByLevel = IsIndentProperty(id) && levelBag.FindPropertyValue(id);
    if (!bag.FindPropertyValue(id) && !isGivenByLevel) bag.SetProperty(id, value);
  });
}

}  // namespace

NTxStyleSheetBuilder::NTxStyleSheetBuilder(NTxDocumentImporter& importer)
    : m_importer(importer), m_sheet(GetService<INTxStyleSheet>(importer.GetHostDocument())) {}

void NTxStyleSheetBuilder::Build(NTxCollectedStyles collected) {
  if (!m_sheet || m_importer.IsCancelled()) return;
  StyleBuild build{m_importer, *m_sheet, collected, m_stylesById};
  StyleImport styles(build);
  styles.ApplyLatentStyles();
  styles.ImportStyles();
  for (const StyleType type : {StyleType::Paragraph, StyleType::Character, StyleType::Table}) {
    ResolveStyleLinks(build, type);
  }
  ResolveNextStyles(build);
  LinkStyleLists(build, m_tabHolders);
  // Only from here on: a style's list level is its own, or its base's, and never the defaults'.
  m_defaultParagraphBag = collected.defaultParagraphBag;
  m_defaultRunBag = collected.defaultRunBag;
  if (m_importer.GetImportMode().IsModeClass08()) FlattenImportedStyles(build);
  if (m_importer.GetImportMode().IsOpenMode()) AdjustDefaultStyle(build);

  m_deferredStyles = std::move(build.deferred);
  m_builtinStyles.clear();
  m_chains.Clear();
}

// A "Normal" that the build wrote keeps its own run properties, and gets the defaults at the end.
void NTxStyleSheetBuilder::AdjustDefaultStyle(const StyleBuild& build) {
  const auto normal = FindStyle(*m_sheet, BuiltinStyle::Normal);
  if (!normal || IsChangedByUser(normal.Get()) || build.written.contains(normal.Get())) return;
  if (const auto companion = CompanionOf(normal.Get()); companion && m_defaultRunBag) {
    companion->SetPropertyBag(m_defaultRunBag);
    normal->AttachRunProperties(*companion);
  }
  normal->Commit();
}

void NTxStyleSheetBuilder::FinishDeferredStyles() {
  for (const auto& style : m_deferredStyles) {
    FinishStyleTabStops(*style);
    MergeDocDefaultsIntoRootStyle(*style);
  }
  m_deferredStyles.clear();
  m_tabHolders.clear();
  m_chains.Clear();
}

void NTxStyleSheetBuilder::FinishStyleTabStops(INTxHostStyle& style) {
  const NTxTabHolder* holder = GetStyleTabList(&style);
  if ((!holder || holder->list.IsEmpty()) && !HasTabStops(m_defaultParagraphBag)) return;
  lum::NPropertyBagRef bag = BagOf(&style);
  if (!bag) return;

  NTxTabList tabs;
  CollectTabStops(m_defaultParagraphBag, tabs);
  if (holder) MergeTabHolder(*holder, tabs);
  WriteTabStopsProperty(tabs, bag);
  style.SetPropertyBag(bag);
}

void NTxStyleSheetBuilder::MergeDocDefaultsIntoRootStyle(INTxHostStyle& style) {
  lum::NPropertyBagRef bag = BagOf(&style);
  if (!bag || GetStyleReference(bag)) return;
  MergeMissingStyleProperties(m_defaultParagraphBag, bag);
  style.SetPropertyBag(bag);

  const auto companion = CompanionOf(&style);
  lum::NPropertyBagRef runBag = BagOf(companion.Get());
  if (!runBag) return;
  lum::MergeMissingProperties(m_defaultRunBag, runBag);
  companion->SetPropertyBag(runBag);
  style.AttachRunProperties(*companion);
}

INTxHostStyle* NTxStyleSheetBuilder::FindHostStyleById(WStrView id, StyleType type) const {
  return inlet::FindHostStyleById(m_stylesById, id, type);
}

INTxHostStyle* NTxStyleSheetBuilder::GetBuiltinStyle(BuiltinStyle index) {
  ComPtr<INTxHostStyle>& style = m_builtinStyles[index];
  if (!style && m_sheet) style = FindStyle(*m_sheet, index);
  return style.Get();
}

const NTxTabHolder* NTxStyleSheetBuilder::GetStyleTabList(INTxHostStyle* style) const {
  const auto found = m_tabHolders.find(style);
  return found == m_tabHolders.end() ? nullptr : &found->second;
}

}  // namespace inlet
