// Bold, italic and their like do not inherit in a document: where several levels of styles set one,
// the result is their exclusive or. The host only inherits, so that result is written into the run.
#pragma once

#include <unordered_map>

#include "platform/host/styles.h"

namespace inlet {

class NDxDocument;
class NTxTableStyleContext;

class NDxToggleHandle {
 public:
  explicit NDxToggleHandle(NDxDocument& document) : m_document(document) {}

  /// Sets each toggle that the run lacks and that at least two of its character style, paragraph
  /// style and table style give; likewise in the run's former properties.
  void ResolveToggleProperties(const lum::NPropertyBagRef& paragraphBag,
                               lum::NPropertyBagRef& runBag);

 private:
  /// One bit for each toggle.
  struct Toggles {
    Toggles() = default;
    explicit Toggles(const lum::NPropertyBagRef& bag);

    /// The values, with those of `defaults` where none is given.
    unsigned Or(const Toggles& defaults) const { return values | (defaults.values & ~given); }

    unsigned given = 0;
    unsigned values = 0;
  };

  void ResolveForBag(const lum::NPropertyBagRef& paragraphBag, lum::NPropertyBagRef& runBag,
                     const NTxTableStyleContext* table);
  Toggles GetStyleToggles(INTxHostStyle* style);

  NDxDocument& m_document;
  std::unordered_map<INTxHostStyle*, Toggles> m_styleToggles;
};

}  // namespace inlet
