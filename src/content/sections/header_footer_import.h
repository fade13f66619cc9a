// Reads the headers and footers of a section, each into a story of its own.
#pragma once

#include "platform/lum/wml/section/sect_pr.h"
#include "values/property_bag.h"

namespace inlet {

class NDxDocument;

/// Puts each story into the section's bag; only a section of the main story has any. A part that
/// is missing gives an empty story, and a reference without an id throws.
void ImportHeadersAndFooters(NDxDocument& document,
                             std::span<const wml::HeaderFooterReference> references,
                             lum::NPropertyBagRef& sectionBag);

}  // namespace inlet
