/*
 * Gives each name an index that stays the same, with the records in m_authors and the way from
 * name to index in m_indexes.
 */
#include "host/annotations/author_list.h"

#include "host/call_gate.h"

namespace inlet::host {

HRESULT AuthorList::FindAuthor(WStrView name, AuthorIndex& index) {
  ADMIT_CALL();
  const auto found = m_indexes.find(WStr(name));
  if (found == m_indexes.end()) return E_FAIL;
  index = found->second;
  return S_OK;
}

HRESULT AuthorList::AddAuthor(WStrView name, AuthorKind kind, WStrView initials,
                              AuthorIndex& index) {
  ADMIT_CALL();
  // The nameless entry holds index 0, so the first author gets 1.
  const auto [entry, isNew] =
      m_indexes.try_emplace(WStr(name), static_cast<AuthorIndex>(m_authors.size()));
  if (isNew) m_authors.push_back({.name = entry->first, .kind = kind});
  index = entry->second;
  // Later calls can fill in missing initials but not replace them.
  if (WStr& known = m_authors[index].initials; known.empty()) known = initials;
  return S_OK;
}

const Author* AuthorList::Find(AuthorIndex index) const {
  return index >= 0 && index < std::ssize(m_authors) ? &m_authors[index] : nullptr;
}

}  // namespace inlet::host
