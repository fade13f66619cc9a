// The document's table styles, each completed from its bases, and the contexts of the open tables.
#pragma once

#include <map>
#include <tuple>

#include "formatting/styles/table_style_context.h"
#include "formatting/styles/table_style_entry.h"

namespace inlet {

namespace wml {
struct ParagraphPr;
struct RunPr;
struct StyleFormatting;
struct TablePr;
struct TblCellPr;
struct TblRowPr;
struct WmlStyle;
}  // namespace wml

class NTxStyleCache {
 public:
  /// Replaces an earlier style of the same id. Null for a style without id. The model must outlive
  /// the cache's use.
  const NTxTableStyleEntry* AddTableStyle(NDxDocument& document, const wml::WmlStyle& style);
  /// To be called once, after the last style is added.
  void ResolveTableStyleInheritance();

  const NTxTableStyleEntry* FindTableStyleEntry(WStrView id) const;
  /// The borders of the nearest style in the chain of `id` that has any, or null.
  const wml::TableBorders* FindTableStyleBorders(WStrView id) const;

  /// The paragraph bags, run bags and tab stops of the regions in `flags`, each kind merged in one.
  const NTxTableStyleBagSet& GetTextFormatting(const NTxTableStyleEntry& entry, CnfFlags flags);

  /// The top of a story kind's stack of contexts; null outside tables.
  const NTxTableStyleContext*& InnermostContext(StoryKind story) {
    return m_contexts[static_cast<size_t>(story)];
  }

 private:
  /// The models of one formatting, which the markup cache shares between alike ones.
  using FormattingModels =
      std::tuple<const wml::ParagraphPr*, const wml::RunPr*, const wml::TablePr*,
                 const wml::TblRowPr*, const wml::TblCellPr*>;

  const NTxTableStyleBagSet& Convert(NDxDocument& document, const wml::StyleFormatting& source);

  std::map<WStrView, NTxTableStyleEntry> m_entries;
  /// Each formatting converted once, while the styles are added.
  std::map<FormattingModels, NTxTableStyleBagSet> m_conversions;
  std::map<std::pair<const NTxTableStyleEntry*, CnfFlags>, NTxTableStyleBagSet> m_textFormatting;
  std::array<const NTxTableStyleContext*, kStoryKindCount> m_contexts{};
};

}  // namespace inlet
