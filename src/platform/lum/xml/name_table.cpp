/*
 * Fills in a name when its key is new, with null pointers as empty text; map nodes stay put, so
 * references outlast later insertions.
 */
#include "platform/lum/xml/name_table.h"

namespace inlet::xml {

const Name& NameTable::FindOrAdd(const Key& key) {
  const auto [entry, isNew] = m_names.try_emplace(key);
  Name& name = entry->second;
  if (isNew) {
    name.namespaceUri = key.namespaceUri ? key.namespaceUri : "";
    name.prefix = key.prefix ? key.prefix : "";
    name.localName = key.localName;
    name.token = FindToken(name.namespaceUri, name.localName);
  }
  return name;
}

}  // namespace inlet::xml
