// mc:AlternateContent, by which a producer offers markup that not every reader understands.
#pragma once

#include "platform/lum/xml/element.h"

namespace inlet::lum {
class Part;
}

namespace inlet::xml {

/// Whether markup in a namespace, Strict or Transitional, may be chosen over its fallback.
bool IsUnderstoodNamespace(std::string_view uri);

/// Whether a Requires attribute names prefixes, and `isUnderstood` holds for each of them.
template <class Test>
bool MeetsRequirement(std::string_view prefixes, Test isUnderstood) {
  size_t start = prefixes.find_first_not_of(' ');
  if (start == std::string_view::npos) return false;
  while (start != std::string_view::npos) {
    const size_t end = prefixes.find(' ', start);
    if (!isUnderstood(prefixes.substr(start, end - start))) return false;
    start = prefixes.find_first_not_of(' ', end);
  }
  return true;
}

/// The first mc:Choice whose namespaces are understood, else the mc:Fallback, else null.
const Element* ChooseAlternative(const Element& alternateContent, const lum::Part& part);

/// Visits the children of an element, with each mc:AlternateContent replaced by what it offers.
template <class Visitor>
void ForEachChosenChild(const Element& parent, const lum::Part& part, const Visitor& visit) {
  for (const Element& child : parent) {
    if (child.GetToken() != Token::mc_AlternateContent) {
      visit(child);
    } else if (const Element* chosen = ChooseAlternative(child, part)) {
      ForEachChosenChild(*chosen, part, visit);
    }
  }
}

}  // namespace inlet::xml
