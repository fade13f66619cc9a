// The people whom tracked changes, comments and permissions name.
#pragma once

#include <unordered_map>
#include <vector>

#include "platform/host/authors.h"
#include "platform/os/com_object.h"

namespace inlet::host {

class Document;

struct Author {
  WStr name;
  WStr initials;
  AuthorKind kind = AuthorKind::Author;  // as whom they first appeared
};

class AuthorList final : public ComObject<INTxAuthorService> {
 public:
  explicit AuthorList(Document&) {}

  HRESULT FindAuthor(WStrView name, AuthorIndex& index) override;
  HRESULT AddAuthor(WStrView name, AuthorKind kind, WStrView initials, AuthorIndex& index) override;

  const std::vector<Author>& GetAuthors() const { return m_authors; }
  /// Null for an index that the list does not have.
  const Author* Find(AuthorIndex index) const;

 private:
  // The nameless first entry is found by no name, not even an empty one.
  std::vector<Author> m_authors{Author()};
  std::unordered_map<WStr, AuthorIndex> m_indexes;
};

}  // namespace inlet::host
