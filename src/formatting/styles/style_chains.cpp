#include "formatting/styles/style_chains.h"

#include <vector>

#include "formatting/styles/host_style.h"

namespace inlet {

const StyleChain& StyleChains::Of(INTxHostStyle* style) {
  if (!style) return m_empty;
  const auto found = m_chains.find(style);
  return found != m_chains.end() ? found->second : Resolve(m_chains, *style, BagOf);
}

const StyleChain& StyleChains::Of(const lum::NPropertyBagRef& bag) {
  return Of(GetStyleReference(bag));
}

const lum::NPropertyBagRef& StyleChains::RunBagOf(INTxHostStyle* style) {
  if (!style) return m_empty.bag;
  const auto found = m_runChains.find(style);
  return (found != m_runChains.end() ? found->second
                                     : Resolve(m_runChains, *style, inlet::RunBagOf))
      .bag;
}

// Goes up to the first style that is known, which also ends a loop, and merges on the way back.
const StyleChain& StyleChains::Resolve(Chains& chains, INTxHostStyle& style,
                                       lum::NPropertyBagRef (*own)(INTxHostStyle*)) {
  std::vector<StyleChain*> path;
  for (INTxHostStyle* next = &style; next; next = BaseOf(next)) {
    const auto [entry, isNew] = chains.try_emplace(next);
    path.push_back(&entry->second);
    if (!isNew) break;
    entry->second = {own(next)};
  }
  for (size_t i = path.size() - 1; i > 0; --i) {
    const StyleChain& base = *path[i];
    StyleChain& derived = *path[i - 1];
    derived = {LayOver(derived.bag, base.bag), base.depth + 1};
  }
  return *path.front();
}

lum::NPropertyBagRef LayOver(const lum::NPropertyBagRef& nearer, lum::NPropertyBagRef farther) {
  if (!farther) return nearer;
  lum::CopyPropertiesExceptParent(nearer, farther);
  return farther;
}

INTxHostStyle* GetParagraphStyle(const lum::NPropertyBagRef& paragraphBag) {
  INTxHostStyle* style = GetStyleReference(paragraphBag);
  return style ? style : GetStyleReference(paragraphBag.GetParentBag());
}

}  // namespace inlet
