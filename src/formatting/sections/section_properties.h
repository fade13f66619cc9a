// Converts the properties of a section, importing the headers and footers that they name.
#pragma once

#include "values/property_bag.h"

namespace inlet {

class NDxDocument;

namespace wml {
struct SectPr;
}

/// A bag of the section template. Throws for a header or footer reference without an id.
lum::NPropertyBagRef ConvertSectionProperties(NDxDocument& document, const wml::SectPr& source);

/// The section of a document that describes none: A4, with a grid of lines.
lum::NPropertyBagRef BuildDefaultSectionBag();

}  // namespace inlet
