// Reads back the paragraphs that the host holds, with the marks that tables leave on them.
#pragma once

#include "platform/host/properties/paragraph.h"
#include "platform/host/text.h"

namespace inlet {

/// A cursor that stands on one paragraph of a story. Where the host fails, it reads as an empty
/// paragraph without properties and does not move.
class HostParagraph {
 public:
  HostParagraph(INTxTextStory& text, Position position);

  bool Next() { return m_cursor && Arrive(m_cursor->NextParagraph()); }
  bool Previous() { return m_cursor && Arrive(m_cursor->PreviousParagraph()); }

  /// With its mark.
  std::optional<TextRange> GetRange() const;
  /// Null for the text after a story's last mark.
  const lum::NPropertyBagRef& GetBag() const { return m_bag; }
  /// The properties of the character at the cursor.
  lum::NPropertyBagRef GetRunBag() const;

  uint32_t GetTableDepth() const {
    return m_bag.Get(paragraph::kNesting) & paragraph::kTableDepthMask;
  }
  bool IsInTable() const { return m_bag.Get(paragraph::kNesting) & paragraph::kInTable; }
  bool EndsCell() const { return m_bag.Get(paragraph::kEndKind) == paragraph::EndKind::Cell; }
  bool EndsRow() const { return m_bag.Get(paragraph::kEndKind) == paragraph::EndKind::Row; }

  /// Moves forward to the end of the row at `depth` in which the paragraph stands, if there is one.
  bool SeekRowEnd(uint32_t depth);

 private:
  bool Arrive(HRESULT move);

  ComPtr<INTxParagraphCursor> m_cursor;
  lum::NPropertyBagRef m_bag;
};

bool IsRowEndBefore(INTxTextStory& text, Position position);

/// The row at `depth` that holds `position`, with its last mark.
std::optional<TextRange> FindRowRange(INTxTextStory& text, Position position, uint32_t depth);

}  // namespace inlet
