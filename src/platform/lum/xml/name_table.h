// The names that one parser has met. The XML library interns its strings, so a name is known by
// three pointers and its text is looked at only once.
#pragma once

#include <array>
#include <map>

#include "platform/lum/xml/element.h"

namespace inlet::xml {

class NameTable {
 public:
  struct Key {
    const char* localName = nullptr;
    const char* prefix = nullptr;
    const char* namespaceUri = nullptr;

    auto operator<=>(const Key&) const = default;
  };

  const Name& Find(const Key& key) {
    const auto bits = reinterpret_cast<uintptr_t>(key.localName) ^
                      reinterpret_cast<uintptr_t>(key.namespaceUri) << 3;
    Recent& recent = m_recent[(bits ^ bits >> 10) % m_recent.size()];
    if (recent.key != key) recent = {key, &FindOrAdd(key)};
    return *recent.name;
  }

 private:
  struct Recent {
    Key key;
    const Name* name = nullptr;
  };

  const Name& FindOrAdd(const Key& key);

  std::array<Recent, 512> m_recent{};
  std::map<Key, Name> m_names;
};

}  // namespace inlet::xml
