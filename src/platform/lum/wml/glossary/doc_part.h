// The properties of one building block of a glossary document (w:docPartPr).
#pragma once

#include <vector>

#include "platform/os/text.h"

namespace inlet::xml {
class Element;
}

namespace inlet::wml {

/// Galleries, types and behaviours are kept as the file spells them.
struct WmlDocpart {
  WStr name;
  WStr style;
  WStr description;
  WStr guid;
  WStr category;
  std::string gallery;
  std::vector<std::string> types;
  std::vector<std::string> behaviors;
};

WmlDocpart ReadDocpart(const xml::Element& properties);

}  // namespace inlet::wml
