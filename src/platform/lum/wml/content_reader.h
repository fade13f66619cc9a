// Turns the elements of a story into content items. One table serves every level, so each
// container keeps whatever it holds and its importer decides what is allowed there.
#pragma once

#include "platform/lum/wml/content_item.h"
#include "platform/lum/xml/token.h"

namespace inlet::lum {
class Part;
}

namespace inlet::xml {
class Element;
}

namespace inlet::wml {

/// Appends what one element stands for: an item, the content of a mere wrapper, or nothing.
void ReadContentItem(const xml::Element& element, const lum::Part& part, WmlContents& contents);

/// The items among the children of an element.
WmlContents ReadContents(const xml::Element& parent, const lum::Part& part);

/// The children of `parent` other than its `properties`: room enough for the items of most
/// containers, so that their lists are made once in place of growing item by item.
size_t CountItemChildren(const xml::Element& parent, xml::Token properties);

}  // namespace inlet::wml
