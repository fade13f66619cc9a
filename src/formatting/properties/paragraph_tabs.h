// Gives a paragraph bag its tab table. The host does not merge tab stops, so the table of a
// paragraph also holds all that it inherits.
#pragma once

#include "formatting/properties/paragraph_properties.h"

namespace inlet {

/// `bag` already has its style and its list. `isFormer` says that `source` holds the properties
/// before a tracked change.
void ConvertParagraphTabStops(NDxDocument& document, const wml::ParagraphPr& source,
                              ConversionMode mode, bool isFormer, lum::NPropertyBagRef& bag);

}  // namespace inlet
