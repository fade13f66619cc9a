// The styles of a document. A new sheet has "Normal", the nine headings and the default character
// and table styles.
#pragma once

#include <unordered_map>
#include <vector>

#include "host/styles/style.h"

namespace inlet::host {

class Document;

class StyleSheet final : public ComObject<INTxStyleSheet> {
 public:
  StyleSheet();
  explicit StyleSheet(Document&) : StyleSheet() {}
  ~StyleSheet() override;

  HRESULT FindStyleByName(WStrView name, ComPtr<INTxHostStyle>& style) override;
  HRESULT GetStyleByIndex(BuiltinStyle index, ComPtr<INTxHostStyle>& style) override;
  /// Refuses a name that is taken. A style that had the index becomes a user's style.
  HRESULT CreateStyle(BuiltinStyle index, WStrView name, StyleType type, StyleFlags flags,
                      int32_t uiPriority, ComPtr<INTxHostStyle>& style) override;
  HRESULT RenameStyle(WStrView name, WStrView newName) override;
  HRESULT ReleaseName(WStrView name) override;

  /// In the order of their creation.
  std::span<const ComPtr<Style>> GetStyles() const { return m_styles; }
  // Null when there is none.
  Style* Find(WStrView name) const;
  Style* Find(BuiltinStyle index) const;

 private:
  Style& Add(StyleDefinition definition, WStr foldedName);
  Style& AddWithEmptyBag(WStr name, StyleType type, BuiltinStyle index);

  std::vector<ComPtr<Style>> m_styles;
  std::unordered_map<WStr, Style*> m_stylesByFoldedName;
  std::unordered_map<BuiltinStyle, Style*> m_builtinStyles;
  size_t m_releasedNameCount = 0;
};

}  // namespace inlet::host
