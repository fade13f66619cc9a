// A cursor over one host story. All text reaches the host through one of these.
#pragma once

#include <optional>

#include "framework/frames/frame_stack.h"
#include "platform/host/stories.h"
#include "platform/os/recycled.h"
#include "values/repeated_change.h"

namespace inlet {

class NTxDocumentImporter;

/// The mark that ended a table cell as it was written.
struct NTxCellEndMark {
  Position end = kNoPosition;        // where the story stood after it
  lum::NPropertyBagRef ordinaryBag;  // its properties had it ended no cell
};

/// A null bag stands for one without properties. A write that the host refuses throws.
/// Recycled, as a header that thousands of sections repeat is a story for each.
class NTxStoryContext : public Recycled {
 public:
  /// Binds to `position` of the story, or to its end for `kNoPosition`.
  NTxStoryContext(NTxDocumentImporter& importer, StoryKind kind, Position position);
  NTxStoryContext(const NTxStoryContext&) = delete;
  NTxStoryContext& operator=(const NTxStoryContext&) = delete;
  ~NTxStoryContext();

  StoryKind GetKind() const { return m_kind; }
  /// Where the next character goes, counted from the story's start.
  int32_t GetPosition() const { return m_position - m_storyStart; }
  /// The same place as a position of the host.
  Position GetAbsolutePosition() const { return m_position; }
  /// All that has been inserted since the context was bound.
  TextRange GetWrittenRange() const { return {m_bindPosition, m_position - m_bindPosition}; }
  /// The whole story, as the host has it now.
  TextRange GetStoryRange() const;
  INTxTextStory& GetTextStory() const { return *m_text; }
  NTxParaFrameStack& GetParaFrameStack() { return m_frames; }
  const NTxParaFrameStack& GetParaFrameStack() const { return m_frames; }

  /// Catches up after the host inserted text before the position by other means.
  void SyncPositions();

  void InsertText(WStrView text, const lum::NPropertyBagRef& bag);
  void InsertChar(char16_t character, const lum::NPropertyBagRef& bag);
  void InsertSpecialChar(SpecialChar code, const lum::NPropertyBagRef& bag);
  void InsertParagraphMark(const lum::NPropertyBagRef& runBag = {},
                           const lum::NPropertyBagRef& paragraphBag = {});
  /// The same for a mark that belongs to the story's current table and frame.
  void InsertMarkInFrame(const lum::NPropertyBagRef& runBag = {},
                         lum::NPropertyBagRef paragraphBag = {});
  /// Whether the last thing that this context wrote is a paragraph mark that ends no table row,
  /// so that the text before the position is known to end a paragraph.
  bool EndsInOwnParagraph() const { return m_paragraphEnd == m_position; }

  /// Writes the next mark in the frame as the end of a table cell, unless it ends a row.
  void ExpectCellEnd();
  /// The mark written since `ExpectCellEnd`, if there was one; nothing more is expected.
  std::optional<NTxCellEndMark> TakeCellEnd();

  /// Only the main story has sections, and no table is split by one.
  bool CanInsertSectionBreak() const;
  /// Ends a paragraph and its section. A break that the host refuses is left out.
  void InsertSectionBreak(const lum::NPropertyBagRef& sectionBag,
                          const lum::NPropertyBagRef& paragraphBag,
                          const lum::NPropertyBagRef& runBag);
  /// Replaces the properties of the section at the position.
  void SetSectionProperties(lum::NPropertyBagRef bag, bool isFinal);

 private:
  void Bind(Position position);
  void Advance(size_t count);
  const lum::NPropertyBagRef& OrEmptyRunBag(const lum::NPropertyBagRef& bag);

  NTxDocumentImporter& m_importer;
  StoryKind m_kind;
  ComPtr<INTxTextStory> m_text;
  NTxParaFrameStack m_frames;
  lum::NPropertyBagRef m_emptyRunBag;  // made when first needed
  Position m_position = kNoPosition;
  Position m_bindPosition = kNoPosition;
  Position m_storyStart = kNoPosition;
  int32_t m_tailLength = 0;                 // the story's own text after the position
  Position m_paragraphEnd = kNoPosition;    // after the last mark written, unless it ends a row
  std::optional<NTxCellEndMark> m_cellEnd;  // expected, and written once its end is known
  RepeatedChange m_cellEnds;
};

}  // namespace inlet
