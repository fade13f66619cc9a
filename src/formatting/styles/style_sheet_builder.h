// Turns the collected styles into host styles, tells the converters which host style a style id
// stands for, and completes the styles at the end of the import.
#pragma once

#include <unordered_map>
#include <vector>

#include "formatting/properties/tab_list.h"
#include "formatting/styles/style_chains.h"

namespace inlet {

class NTxDocumentImporter;
struct NTxCollectedStyles;
struct StyleBuild;

class NTxStyleSheetBuilder {
 public:
  explicit NTxStyleSheetBuilder(NTxDocumentImporter& importer);

  /// Runs once. The texts of the style ids must outlive the builder's use.
  void Build(NTxCollectedStyles collected);
  /// Gives the paragraph styles that the build wrote the document's tab stops and defaults.
  void FinishDeferredStyles();

  /// Null for an id that has no host style of that type.
  INTxHostStyle* FindHostStyleById(WStrView id, StyleType type) const;
  /// Null when the host does not have it.
  INTxHostStyle* GetBuiltinStyle(BuiltinStyle index);

  // Each may be null.
  const lum::NPropertyBagRef& GetDefaultParagraphBag() const { return m_defaultParagraphBag; }
  const lum::NPropertyBagRef& GetDefaultRunBag() const { return m_defaultRunBag; }

  /// The tab stops of a paragraph style and its bases; null when they have none.
  const NTxTabHolder* GetStyleTabList(INTxHostStyle* style) const;

  StyleChains& GetStyleChains() { return m_chains; }

 private:
  void AdjustDefaultStyle(const StyleBuild& build);
  void FinishStyleTabStops(INTxHostStyle& style);
  void MergeDocDefaultsIntoRootStyle(INTxHostStyle& style);

  NTxDocumentImporter& m_importer;
  ComPtr<INTxStyleSheet> m_sheet;
  std::unordered_map<WStrView, ComPtr<INTxHostStyle>> m_stylesById;
  std::unordered_map<BuiltinStyle, ComPtr<INTxHostStyle>> m_builtinStyles;
  std::unordered_map<INTxHostStyle*, NTxTabHolder> m_tabHolders;
  std::vector<ComPtr<INTxHostStyle>> m_deferredStyles;
  lum::NPropertyBagRef m_defaultParagraphBag;
  lum::NPropertyBagRef m_defaultRunBag;
  StyleChains m_chains;
};

}  // namespace inlet
