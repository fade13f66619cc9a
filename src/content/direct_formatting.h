// The bags of a paragraph and its runs: their own properties, and what the host cannot work out
// from styles by itself.
#pragma once

#include <memory>

#include "content/kept_conversions.h"
#include "values/property_bag.h"

namespace inlet {

class NDxDocument;
struct INTxHostStyle;
struct NTxTableStyleBagSet;

namespace wml {
struct ParagraphPr;
struct RunPr;
}  // namespace wml

struct ParagraphBags {
  lum::NPropertyBagRef paragraph;
  lum::NPropertyBagRef mark;  // the run properties of the paragraph's mark
};

/// A document repeats a few looks many thousand times, and the core library gives the same model
/// for the same markup. So each model is converted once for each surroundings that it stands in.
/// A model that only its paragraph or run holds is one that the core library did not remember, as
/// where every paragraph has a look of its own, so nothing else can bring it: it is not kept.
class DirectFormatting {
 public:
  explicit DirectFormatting(NDxDocument& document) : m_document(document) {}

  // `properties` may be null.
  ParagraphBags ImportParagraphProperties(
      const std::shared_ptr<const wml::ParagraphPr>& properties);
  lum::NPropertyBagRef ImportRunProperties(const lum::NPropertyBagRef& paragraphBag,
                                           const std::shared_ptr<const wml::RunPr>& properties);
  /// The bags of the break that stands for the mark of a paragraph that ends a section: of the
  /// paragraph's own properties alone, as a break is never in a table.
  ParagraphBags ImportSectionBreakProperties(
      const std::shared_ptr<const wml::ParagraphPr>& properties);

 private:
  /// All that a conversion depends on, unless it is of a tracked change.
  struct Look {
    const void* model;
    const NTxTableStyleBagSet* tableStyle;
    const INTxHostStyle* paragraphStyle;  // only for a run that another style formats too

    bool operator==(const Look&) const = default;
  };

  struct LookHash {
    size_t operator()(const Look& look) const noexcept;
  };

  template <class Bags>
  using Cache = KeptConversions<Look, Bags, LookHash>;

  NDxDocument& m_document;
  Cache<ParagraphBags> m_paragraphs;
  Cache<lum::NPropertyBagRef> m_runs;
  Cache<ParagraphBags> m_sectionBreaks;
};

}  // namespace inlet
