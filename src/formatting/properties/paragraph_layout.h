// Converts the paragraph properties that need nothing of the document: spacing, indents, borders,
// shading, alignment and the rules for breaking lines and pages.
#pragma once

#include "values/property_bag.h"

namespace inlet {

namespace wml {
struct ParagraphPr;
}

void ConvertParagraphLayout(const wml::ParagraphPr& source, lum::NPropertyBagRef& bag);

}  // namespace inlet
