// The host's list of the people who wrote, commented on or may edit the document.
#pragma once

#include "platform/host/properties/records.h"
#include "platform/os/text.h"
#include "platform/os/unknown.h"

namespace inlet {

enum class AuthorKind { Author = 1, CommentAuthor = 2, Editor = 4 };

/// The first entry of every list, which stands for nobody.
inline constexpr AuthorIndex kNamelessAuthor = 0;

struct INTxAuthorService : IUnknown {
  static constexpr GUID kIid = "{F9C5FDCA-82B0-40EF-82AA-13396B0FD883}"_guid;

  /// Fails for a name that the list does not have.
  virtual HRESULT FindAuthor(WStrView name, AuthorIndex& index) = 0;
  /// A person who is already listed keeps their index, and takes the initials if they had none.
  virtual HRESULT AddAuthor(WStrView name, AuthorKind kind, WStrView initials,
                            AuthorIndex& index) = 0;
};

}  // namespace inlet
