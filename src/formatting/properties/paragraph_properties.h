// Converts the properties of a paragraph, a style or a list level into a paragraph bag.
#pragma once

#include "values/property_bag.h"

namespace inlet {

class NDxDocument;

namespace wml {
struct ParagraphPr;
}

/// Whose properties they are, which decides about the style, the list level and the tab stops.
enum class ConversionMode { ListLevel, Paragraph, ParagraphStyle, TableStyle, DocumentDefaults };

/// Lays the properties over those of `target`; the ones before a tracked change become its parent.
/// `source` may be null: a paragraph gets a style and inherited tab stops all the same. The run
/// properties of the paragraph's mark go to `markTarget`, if there is one.
void ConvertParagraphProperties(NDxDocument& document, const wml::ParagraphPr* source,
                                ConversionMode mode, lum::NPropertyBagRef& target,
                                lum::NPropertyBagRef* markTarget = nullptr);

}  // namespace inlet
