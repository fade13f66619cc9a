// Comments: the part that holds them, and the references to them in the text.
#pragma once

#include "platform/lum/wml/content_item.h"
#include "platform/lum/wml/story_reader.h"

namespace inlet::wml {

/// What a comment says of itself; its content follows as blocks.
struct WmlComment {
  std::optional<WStr> id;
  std::optional<WStr> author;
  WStr initials;
  WStr date;
};

struct CommentReference : RunContentItem {
  CommentReference() : RunContentItem(RunContentKind::CommentReference) {}

  std::optional<WStr> id;
};

struct WmlCommentsPart : WmlPart {
  static constexpr std::string_view kRelationship = "comments";
};

WmlComment ReadComment(const xml::Element& element);
std::unique_ptr<CommentReference> ReadCommentReference(const xml::Element& element);

}  // namespace inlet::wml
