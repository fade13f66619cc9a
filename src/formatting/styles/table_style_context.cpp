/*
 * Looks up the styles that a table names and keeps a chain of contexts for each kind of story. The
 * style cache holds the pointer to the innermost context; a new context puts itself there and
 * remembers the one it displaces, which its destructor puts back. Contexts of one kind of story
 * must therefore end in the reverse order of their making.
 */
#include "formatting/styles/table_style_context.h"

#include <utility>

#include "formatting/styles/style_cache.h"
#include "framework/dx_document.h"

namespace inlet {
namespace {

bool AppliesTableStyles(NDxDocument& document) {
  return document.HasCurrentStory() && !document.GetImportMode().IsModeClass01Or04();
}

}  // namespace

NTxTableStyles FindTableStyles(NDxDocument& document, WStrView styleId, WStrView formerStyleId) {
  if (!AppliesTableStyles(document)) return {};
  const NTxStyleCache& cache = document.GetStyleCache();
  const NTxTableStyleEntry* entry = cache.FindTableStyleEntry(styleId);
  if (!entry) return {};
  // The last value tells a former style that the document lacks from a table that names none.
  return {entry, cache.FindTableStyleEntry(formerStyleId), !formerStyleId.empty()};
}

NTxTableStyleContext::NTxTableStyleContext(NDxDocument& document, const NTxTableStyles& styles,
                                           CnfFlags flags)
    : m_flags(flags) {
  // The pointer to the innermost context stays null here, so the destructor leaves the chain
  // alone.
  if (!AppliesTableStyles(document)) return;
  NTxStyleCache& cache = document.GetStyleCache();
  m_entry = styles.entry;
  m_formerEntry = styles.formerEntry;
  if (m_entry) {
    m_text = &cache.GetTextFormatting(*m_entry, flags);
    if (!styles.namesFormer) m_formerText = m_text;
    if (m_formerEntry) m_formerText = &cache.GetTextFormatting(*m_formerEntry, flags);
  }
  // A context without an entry joins the chain as well, so a nested table without a style hides
  // the style of the table around it.
  m_innermost = &cache.InnermostContext(document.GetCurrentStory().GetKind());
  m_outer = std::exchange(*m_innermost, this);
}

NTxTableStyleContext::~NTxTableStyleContext() {
  if (m_innermost) *m_innermost = m_outer;
}

const NTxTableStyleContext* FindCurrentTableStyleEntry(NDxDocument& document) {
  if (!document.HasCurrentStory()) return nullptr;
  const NTxTableStyleContext* context =
      document.GetStyleCache().InnermostContext(document.GetCurrentStory().GetKind());
  return context && context->Entry() ? context : nullptr;
}

}  // namespace inlet
