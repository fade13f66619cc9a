// What each host style gives together with its bases, worked out once, so that a look-up costs the
// same however long the chain is. Values are kept, not addresses: the host's bags get replaced.
#pragma once

#include <unordered_map>

#include "platform/host/styles.h"

namespace inlet {

struct StyleChain {
  /// The bags of the style and its bases in one, the nearer winning.
  lum::NPropertyBagRef bag;
  /// The same for the bags of their companions.
  lum::NPropertyBagRef runBag;
  /// The number of bases.
  size_t depth = 0;
};

class StyleChains {
 public:
  /// No style has an empty chain. The result is valid until `Clear`.
  const StyleChain& Of(INTxHostStyle* style);
  /// The chain of the style that a bag names.
  const StyleChain& Of(const lum::NPropertyBagRef& bag);

  /// To be called when host styles have changed.
  void Clear() { m_chains.clear(); }

 private:
  const StyleChain& Resolve(INTxHostStyle& style);

  std::unordered_map<INTxHostStyle*, StyleChain> m_chains;
  StyleChain m_empty;
};

/// The values of both bags, those of `nearer` winning. Either may be null.
lum::NPropertyBagRef LayOver(const lum::NPropertyBagRef& nearer, lum::NPropertyBagRef farther);

/// The style of a paragraph: that of its bag, else that of its former properties.
INTxHostStyle* GetParagraphStyle(const lum::NPropertyBagRef& paragraphBag);

}  // namespace inlet
