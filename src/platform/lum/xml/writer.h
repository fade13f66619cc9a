// Turns a tree back into text, for markup that is handed on unread.
#pragma once

#include <string>

namespace inlet::xml {

class Element;

/// UTF-8 that stands alone: the element declares every namespace that is used inside it. Strict
/// namespaces are written as their Transitional forms.
std::string ToXml(const Element& element);

}  // namespace inlet::xml
