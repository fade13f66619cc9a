// What a part declares about itself, kept for questions that come during or after its read.
#pragma once

#include <map>
#include <string>

namespace inlet::xml {

struct Declarations {
  /// Each prefix with the first URI that any element bound to it.
  std::map<std::string, std::string, std::less<>> namespaces;
  /// The root element has xml:space="preserve".
  bool preservesSpace = false;
};

}  // namespace inlet::xml
