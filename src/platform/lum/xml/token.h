// The names of elements and attributes as numbers that readers can switch on.
#pragma once

#include <cstdint>
#include <string_view>

namespace inlet::xml {

/// `w_p` is the name "p" in the namespace that namespaces.inc calls `w`, whatever prefix a file
/// gives that namespace and whether it uses the Strict or the Transitional URI.
enum class Token : uint16_t {
  Unknown,
  Characters,  // no name: character data that follows a child element
#define TOKEN(space, name) space##_##name,
#include "platform/lum/xml/tokens.inc"
#undef TOKEN
};

enum class Space {
  Unknown,
#define NAMESPACE(space, transitional, strict) space,
#include "platform/lum/xml/namespaces.inc"
#undef NAMESPACE
};

Space FindSpace(std::string_view namespaceUri);
Token FindToken(std::string_view namespaceUri, std::string_view localName);

/// The Transitional form of a Strict namespace; any other URI is returned as it is.
std::string_view ToTransitionalUri(std::string_view namespaceUri);

}  // namespace inlet::xml
