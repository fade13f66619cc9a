/*
 * Reads the properties of a building block into a WmlDocpart. ReadDocpart makes one pass over the
 * children, with ValueOf for single values and ReadNames for the nested lists. Missing text
 * becomes empty, so a caller can't tell an absent property from an empty one.
 */
#include "platform/lum/wml/glossary/doc_part.h"

#include "platform/lum/xml/element.h"

namespace inlet::wml {
namespace {

using enum xml::Token;

// Null is accepted so that the result of Child can be passed straight in, as for a category
// without a gallery. The result is only a view, which the callers copy or convert at once.
std::string_view ValueOf(const xml::Element* element) {
  return element ? element->Value(w_val).value_or("") : "";
}

std::vector<std::string> ReadNames(const xml::Element& list, xml::Token entry) {
  std::vector<std::string> names;
  for (const xml::Element& child : list) {
    if (child.GetToken() == entry) names.emplace_back(ValueOf(&child));
  }
  return names;
}

}  // namespace

WmlDocpart ReadDocpart(const xml::Element& properties) {
  WmlDocpart docpart;
  for (const xml::Element& child : properties) {
    switch (child.GetToken()) {
      case w_name: docpart.name = FromUtf8(ValueOf(&child)); break;
      case w_style: docpart.style = FromUtf8(ValueOf(&child)); break;
      case w_description: docpart.description = FromUtf8(ValueOf(&child)); break;
      case w_guid: docpart.guid = FromUtf8(ValueOf(&child)); break;
      case w_types: docpart.types = ReadNames(child, w_type); break;
      case w_behaviors: docpart.behaviors = ReadNames(child, w_behavior); break;
      case w_category:
        docpart.category = FromUtf8(ValueOf(child.Child(w_name)));
        docpart.gallery = ValueOf(child.Child(w_gallery));
        break;
      default: break;
    }
  }
  return docpart;
}

}  // namespace inlet::wml
