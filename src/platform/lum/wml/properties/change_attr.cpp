/*
 * Reads the id, author and date of a tracked change, each absent when its attribute is.
 */
#include "platform/lum/wml/properties/change_attr.h"

#include "platform/lum/xml/element.h"

namespace inlet::wml {

using enum xml::Token;

WmlChangeAttr ReadChangeAttr(const xml::Element& element) {
  return {element.Int(w_id), element.String(w_author), element.String(w_date)};
}

}  // namespace inlet::wml
