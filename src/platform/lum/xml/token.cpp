/*
 * Turns namespace URIs and local names into enum values. Its tables come from the same .inc lists
 * as the enums, so an entry added there appears in both. A URI is first resolved to its namespace,
 * in either form, and the local name is then looked up within it.
 */
#include "platform/lum/xml/token.h"

#include <unordered_map>

namespace inlet::xml {
namespace {

struct Namespace {
  Space space;
  std::string_view transitional;
  std::string_view strict;
};

constexpr Namespace kNamespaces[] = {
#define NAMESPACE(space, transitional, strict) {Space::space, transitional, strict},
#include "platform/lum/xml/namespaces.inc"
#undef NAMESPACE
};

struct KnownName {
  Space space;
  const char* localName;
  Token token;
};

constexpr KnownName kNames[] = {
#define TOKEN(space, name) {Space::space, #name, Token::space##_##name},
#include "platform/lum/xml/tokens.inc"
#undef TOKEN
};

const Namespace* FindNamespace(std::string_view uri) {
  for (const Namespace& known : kNamespaces) {
    // An empty URI is not compared with the strict form, so an entry without one does not claim
    // names that have no namespace.
    if (uri == known.transitional || (!uri.empty() && uri == known.strict)) return &known;
  }
  return nullptr;
}

}  // namespace

Space FindSpace(std::string_view namespaceUri) {
  const Namespace* known = FindNamespace(namespaceUri);
  return known ? known->space : Space::Unknown;
}

Token FindToken(std::string_view namespaceUri, std::string_view localName) {
  // Built once, on the first call; the keys view the table's literals, so no text is copied.
  static const auto kByLocalName = [] {
    std::unordered_multimap<std::string_view, const KnownName*> names(std::size(kNames));
    for (const KnownName& name : kNames) names.emplace(name.localName, &name);
    return names;
  }();

  const Namespace* known = FindNamespace(namespaceUri);
  if (!known) return Token::Unknown;
  // Several namespaces may share a local name, so the space picks among the entries.
  for (auto [at, end] = kByLocalName.equal_range(localName); at != end; ++at) {
    if (at->second->space == known->space) return at->second->token;
  }
  return Token::Unknown;
}

std::string_view ToTransitionalUri(std::string_view namespaceUri) {
  const Namespace* known = FindNamespace(namespaceUri);
  return known ? known->transitional : namespaceUri;
}

}  // namespace inlet::xml
