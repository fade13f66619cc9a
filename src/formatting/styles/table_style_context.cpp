#include "formatting/styles/table_style_context.h"

#include <utility>

#include "formatting/styles/style_cache.h"
#include "framework/dx_document.h"

namespace inlet {

NTxTableStyleContext::NTxTableStyleContext(NDxDocument& document, WStrView styleId,
                                           WStrView formerStyleId, CnfFlags flags)
    : m_flags(flags) {
  if (!document.HasCurrentStory() || document.GetImportMode().IsModeClass01Or04()) return;
  NTxStyleCache& cache = document.GetStyleCache();
  m_entry = cache.FindTableStyleEntry(styleId);
  if (m_entry) {
    m_formerEntry = cache.FindTableStyleEntry(formerStyleId);
    m_text = &cache.GetTextFormatting(*m_entry, flags);
    if (formerStyleId.empty()) m_formerText = m_text;
    if (m_formerEntry) m_formerText = &cache.GetTextFormatting(*m_formerEntry, flags);
  }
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
