// The host's text: stories of characters, each with its properties.
#pragma once

#include "values/property_bag.h"

namespace inlet {

/// The place of a character in the document. Each story has its own stretch of positions, which
/// never moves and never touches another story's.
using Position = int32_t;
inline constexpr Position kNoPosition = -1;

struct TextRange {
  Position start = 0;
  int32_t length = 0;

  Position End() const { return start + length; }
  bool operator==(const TextRange&) const = default;
};

/// The text of all notes of one kind is one story; so is that of all headers, comments or boxes.
enum class StoryKind {
  Main = 0,
  Footnote = 1,
  HeaderFooter = 2,
  Comment = 4,
  Endnote = 5,
  TextBox = 6,
  HeaderTextBox = 7,
};
inline constexpr int kStoryKindCount = 8;

constexpr bool IsTextBoxStory(StoryKind kind) {
  return kind == StoryKind::TextBox || kind == StoryKind::HeaderTextBox;
}

/// Characters that stand for something other than themselves.
enum class SpecialChar : char16_t {
  InlineShape = 1,
  NoteReference = 2,
  ControlStart = 3,
  ControlEnd = 4,
  CommentMark = 5,
  FloatingShape = 8,
  Tab = 9,
  LineBreak = 11,
  CarriageReturn = 13,
  ColumnBreak = 14,
  PageBreak = 15,
  FieldBegin = 19,
  FieldSeparator = 20,
  FieldEnd = 21,
  Symbol = 40,
  ElementStart = 60,
  ElementEnd = 62,
};

// Only these two end a paragraph, and only when they were inserted as what they are.
inline constexpr char16_t kSectionBreak = 12;
inline constexpr char16_t kParagraphMark = 13;

// Ordinary characters with a meaning of the host's own.
inline constexpr char16_t kNoBreakHyphen = 30;
inline constexpr char16_t kSoftHyphen = 31;

/// Reads the live text of one range. The text after a story's last mark, even if empty, reads as a
/// paragraph without a bag. A move that cannot be made fails and leaves the cursor where it was.
struct INTxParagraphCursor : IUnknown {
  virtual HRESULT Seek(Position position) = 0;
  /// Moves to the start of the neighbouring paragraph, which must have text in the range.
  virtual HRESULT NextParagraph() = 0;
  virtual HRESULT PreviousParagraph() = 0;

  /// The paragraph at the cursor, with its mark.
  virtual HRESULT GetRange(TextRange& range) = 0;
  virtual HRESULT GetParagraphBag(lum::NPropertyBagRef& bag) = 0;
  /// The run properties of the character at the cursor.
  virtual HRESULT GetCharProperties(lum::NPropertyBagRef& bag) = 0;
  /// Reads at most `count` characters from the cursor on, without moving it.
  virtual HRESULT ReadText(int32_t count, WStr& text) = 0;
};

/// Writes and reads the text of every story. Each insertion puts in exactly the characters given.
struct INTxTextStory : IUnknown {
  static constexpr GUID kIid = "{56EFEBDA-BED0-405D-A60F-B26F167A1748}"_guid;

  /// The cursor starts at the range's start. An empty range allows the whole story.
  virtual HRESULT OpenRange(TextRange range, ComPtr<INTxParagraphCursor>& cursor) = 0;
  virtual HRESULT InsertText(Position position, WStrView text, const lum::NPropertyBagRef& bag) = 0;
  virtual HRESULT InsertSpecialChar(Position position, SpecialChar code,
                                    const lum::NPropertyBagRef& bag) = 0;
  virtual HRESULT InsertParagraphMark(Position position, const lum::NPropertyBagRef& runBag,
                                      const lum::NPropertyBagRef& paragraphBag) = 0;
  /// Lays `bag` over the properties that the characters have.
  virtual HRESULT ApplyRunProperties(TextRange range, const lum::NPropertyBagRef& bag) = 0;
  /// Replaces the bag of the paragraph in which the range starts.
  virtual HRESULT SetParagraphBag(TextRange paragraph, const lum::NPropertyBagRef& bag) = 0;
  /// Tells the host that the cells in the range have to be laid out again.
  virtual HRESULT UpdateRange(TextRange range) = 0;
};

}  // namespace inlet
