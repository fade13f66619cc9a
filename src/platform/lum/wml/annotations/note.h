// Footnotes and endnotes: the parts that hold them, and the references to them in the text.
#pragma once

#include "platform/lum/wml/content_item.h"
#include "platform/lum/wml/story_reader.h"

namespace inlet::wml {

enum class NoteType : uint8_t { Normal, Separator, ContinuationSeparator, ContinuationNotice };

/// What a note says of itself; its content follows as blocks.
struct WmlNote {
  WStr id;
  NoteType type = NoteType::Normal;
};

struct NoteReference : RunContentItem {
  using RunContentItem::RunContentItem;

  WStr id;
  bool hasCustomMark = false;
};

struct WmlFootnotesPart : WmlPart {
  static constexpr std::string_view kRelationship = "footnotes";
};

struct WmlEndnotesPart : WmlPart {
  static constexpr std::string_view kRelationship = "endnotes";
};

WmlNote ReadNote(const xml::Element& element);
std::unique_ptr<NoteReference> ReadNoteReference(const xml::Element& element);

}  // namespace inlet::wml
