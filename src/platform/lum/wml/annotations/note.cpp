/*
 * Finds the footnote and endnote parts and reads the attributes of notes and of the references to
 * them. Footnotes and endnotes share both readers, so a caller of ReadNote must know from which
 * part the element came.
 */
#include "platform/lum/wml/annotations/note.h"

#include "platform/lum/wml/main_part.h"
#include "platform/lum/xml/element.h"

namespace inlet::wml {
namespace {

using enum xml::Token;

// Normal has no entry, because ReadNote falls back to it when this table yields no type.
constexpr NameMap<NoteType> kNoteTypes{{"separator", NoteType::Separator},
                                       {"continuationSeparator", NoteType::ContinuationSeparator},
                                       {"continuationNotice", NoteType::ContinuationNotice}};

}  // namespace

std::optional<WmlFootnotesPart> WordMainPart::GetFootnotesPart() const {
  return FindRelated<WmlFootnotesPart>();
}

std::optional<WmlEndnotesPart> WordMainPart::GetEndnotesPart() const {
  return FindRelated<WmlEndnotesPart>();
}

WmlNote ReadNote(const xml::Element& element) {
  return {element.String(w_id).value_or(WStr()),
          element.Enum(w_type, kNoteTypes).value_or(NoteType::Normal)};
}

std::unique_ptr<NoteReference> ReadNoteReference(const xml::Element& element) {
  // Every token other than w_footnoteReference counts as an endnote reference, so the caller must
  // pass only these two elements.
  const bool isFootnote = element.GetToken() == w_footnoteReference;
  auto reference = std::make_unique<NoteReference>(isFootnote ? RunContentKind::FootnoteReference
                                                              : RunContentKind::EndnoteReference);
  reference->id = element.String(w_id).value_or(WStr());
  reference->hasCustomMark = element.Bool(w_customMarkFollows).value_or(false);
  return reference;
}

}  // namespace inlet::wml
