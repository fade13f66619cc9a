// The bags of a paragraph and its runs: their own properties, and what the host cannot work out
// from styles by itself.
#pragma once

#include "values/property_bag.h"

namespace inlet {

class NDxDocument;

namespace wml {
struct ParagraphPr;
struct RunPr;
}  // namespace wml

struct ParagraphBags {
  lum::NPropertyBagRef paragraph;
  lum::NPropertyBagRef mark;  // the run properties of the paragraph's mark
};

/// `properties` may be null.
ParagraphBags ImportParagraphProperties(NDxDocument& document, const wml::ParagraphPr* properties);
lum::NPropertyBagRef ImportRunProperties(NDxDocument& document,
                                         const lum::NPropertyBagRef& paragraphBag,
                                         const wml::RunPr* properties);

}  // namespace inlet
