// Converts the paragraph properties that need nothing of the document: spacing, indents, borders,
// shading, alignment and the rules for breaking lines and pages.
#pragma once

#include "platform/host/properties/paragraph.h"
#include "platform/lum/wml/properties/justification.h"

namespace inlet {

namespace wml {
struct ParagraphPr;
}

/// Start and end change places from right to left.
paragraph::Alignment MapAlignment(wml::Justification justification, bool isRightToLeft);

void ConvertParagraphLayout(const wml::ParagraphPr& source, lum::NPropertyBagRef& bag);

}  // namespace inlet
