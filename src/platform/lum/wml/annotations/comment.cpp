/*
 * Finds the comments part and reads the two elements that carry a comment's id: the comment's own
 * header and the reference in a run. Neither reader descends into children.
 */
#include "platform/lum/wml/annotations/comment.h"

#include "platform/lum/wml/main_part.h"
#include "platform/lum/xml/element.h"

namespace inlet::wml {

using enum xml::Token;

std::optional<WmlCommentsPart> WordMainPart::GetCommentsPart() const {
  return FindRelated<WmlCommentsPart>();
}

WmlComment ReadComment(const xml::Element& element) {
  // Missing initials or date become empty text, while a missing id or author stays unset.
  return {.id = element.String(w_id),
          .author = element.String(w_author),
          .initials = element.String(w_initials).value_or(WStr()),
          .date = element.String(w_date).value_or(WStr())};
}

std::unique_ptr<CommentReference> ReadCommentReference(const xml::Element& element) {
  auto reference = std::make_unique<CommentReference>();
  reference->id = element.String(w_id);
  return reference;
}

}  // namespace inlet::wml
