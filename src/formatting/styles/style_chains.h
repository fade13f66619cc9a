// What each host style gives together with its bases, worked out once, so that a look-up costs the
// same however long the chain is. Values are kept, not addresses: the host's bags get replaced.
#pragma once

#include <unordered_map>

#include "platform/host/styles.h"

namespace inlet {

struct StyleChain {
  /// The bags of the style and its bases in one, the nearer winning.
  lum::NPropertyBagRef bag;
  /// The number of bases.
  size_t depth = 0;
};

class StyleChains {
 public:
  /// No style has an empty chain. The result is valid until `Clear`.
  const StyleChain& Of(INTxHostStyle* style);
  /// The chain of the style that a bag names.
  const StyleChain& Of(const lum::NPropertyBagRef& bag);
  /// The bags of the companions of the style and its bases in one, worked out only when asked
  /// for, as most look-ups want only the style's own properties.
  const lum::NPropertyBagRef& RunBagOf(INTxHostStyle* style);

  /// To be called when host styles have changed.
  void Clear() {
    m_chains.clear();
    m_runChains.clear();
  }

 private:
  using Chains = std::unordered_map<INTxHostStyle*, StyleChain>;

  static const StyleChain& Resolve(Chains& chains, INTxHostStyle& style,
                                   lum::NPropertyBagRef (*own)(INTxHostStyle*));

  Chains m_chains;
  Chains m_runChains;
  StyleChain m_empty;
};

/// The values of both bags, those of `nearer` winning. Either may be null.
lum::NPropertyBagRef LayOver(const lum::NPropertyBagRef& nearer, lum::NPropertyBagRef farther);

/// The style of a paragraph: that of its bag, else that of its former properties.
INTxHostStyle* GetParagraphStyle(const lum::NPropertyBagRef& paragraphBag);

}  // namespace inlet
