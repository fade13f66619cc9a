// The items of which stories, tables, paragraphs and runs are made.
#pragma once

#include <cassert>
#include <memory>

#include "platform/os/recycled.h"

namespace inlet::wml {

/// The base of a family of models that are kept in one list and told apart by their kind.
template <class Kind>
struct TaggedItem : Recycled {
  explicit TaggedItem(Kind itemKind) : kind(itemKind) {}
  TaggedItem(const TaggedItem&) = delete;
  TaggedItem& operator=(const TaggedItem&) = delete;
  virtual ~TaggedItem() = default;

  /// The item as the model that its kind stands for.
  template <class Model>
  Model& As() {
    assert(dynamic_cast<Model*>(this));
    return static_cast<Model&>(*this);
  }
  template <class Model>
  const Model& As() const {
    assert(dynamic_cast<const Model*>(this));
    return static_cast<const Model&>(*this);
  }

  const Kind kind;
};

enum class ContentKind {
  Paragraph,
  ParagraphProperties,  // a w:pPr directly in a cell
  Run,
  PartStream,  // w:altChunk
  ContentControl,
  SimpleField,
  Hyperlink,
  Table,
  Row,
  Cell,
  Ins,
  Del,
  MoveTo,
  MoveFrom,
  BookmarkStart,
  BookmarkEnd,
  PermStart,
  PermEnd,
  CommentRangeStart,
  CommentRangeEnd,
  SdtInsRevStart,
  SdtInsRevEnd,
  SdtDelRevStart,
  SdtDelRevEnd,
  Drawing,
  Equation,
};

/// A child of a story, a table, a row, a cell, a paragraph or a container in one of them.
using WmlContentItem = TaggedItem<ContentKind>;
using WmlContents = RecycledVector<std::unique_ptr<WmlContentItem>>;

enum class RunContentKind {
  Break,
  CarriageReturn,
  Tab,
  PositionalTab,
  Text,
  DeletedText,
  Instruction,
  DeletedInstruction,
  FootnoteRefMark,
  EndnoteRefMark,
  FootnoteReference,
  EndnoteReference,
  CommentReference,
  VmlPicture,
  EmbeddedObject,
  Drawing,
  AlternateContent,
  Symbol,
  PageNumber,
  FieldChar,
  Ruby,
  NoBreakHyphen,
  SoftHyphen,
  PartStream,
  Silent,  // content that writes nothing, such as a note separator
};

/// A child of a run. The kinds that carry no data are plain `RunContentItem`s.
using RunContentItem = TaggedItem<RunContentKind>;
using RunInnerContents = RecycledVector<std::unique_ptr<RunContentItem>>;

}  // namespace inlet::wml
