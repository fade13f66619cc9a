/*
 * Keeps a write position in one host story and moves it past what it inserts, so that callers can
 * add text, marks and section breaks in sequence without counting. Paragraph marks go in directly
 * or by way of the frame stack, which completes their properties; on that way a mark can also
 * become the cell end announced by `ExpectCellEnd`. Text that reaches the story by other means
 * leaves the position stale until `SyncPositions` is called.
 */
#include "framework/story_context.h"

#include <utility>

#include "framework/exception.h"
#include "framework/importer.h"
#include "framework/insertion_paragraph_info.h"
#include "platform/host/properties/paragraph.h"
#include "platform/host/properties/run.h"

namespace inlet {
namespace {

constexpr const char* kTextRefused = "the host refused text";

}  // namespace

NTxStoryContext::NTxStoryContext(NTxDocumentImporter& importer, StoryKind kind, Position position)
    : m_importer(importer), m_kind(kind), m_text(&importer.GetTextStory()) {
  Bind(position);
}

NTxStoryContext::~NTxStoryContext() = default;

TextRange NTxStoryContext::GetStoryRange() const { return m_importer.GetStoryRange(m_kind); }

void NTxStoryContext::SyncPositions() {
  const TextRange story = GetStoryRange();
  // Counts back from the end, since the text after the position has kept its length: a story that
  // now ends at 150 with a tail of 10 gives 140.
  m_position = story.End() - m_tailLength;
  m_paragraphEnd = kNoPosition;  // the host's text now stands before the position
  // Needs the old start, so it comes before the update below. If the start went from 100 to 130,
  // the written range moves by the same 30.
  m_bindPosition += story.start - m_storyStart;
  m_storyStart = story.start;
}

void NTxStoryContext::InsertText(WStrView text, const lum::NPropertyBagRef& bag) {
  // A refusal throws before `Advance`, so the position still matches what the host holds.
  Require(m_text->InsertText(m_position, text, OrEmptyRunBag(bag)), kTextRefused);
  Advance(text.size());
}

void NTxStoryContext::InsertChar(char16_t character, const lum::NPropertyBagRef& bag) {
  InsertText({&character, 1}, bag);
}

void NTxStoryContext::InsertSpecialChar(SpecialChar code, const lum::NPropertyBagRef& bag) {
  Require(m_text->InsertSpecialChar(m_position, code, OrEmptyRunBag(bag)), kTextRefused);
  Advance(1);
}

void NTxStoryContext::InsertParagraphMark(const lum::NPropertyBagRef& runBag,
                                          const lum::NPropertyBagRef& paragraphBag) {
  if (!paragraphBag) {
    return InsertParagraphMark(runBag, lum::NPropertyBagRef(GetDefaultParagraphTemplate()));
  }
  Require(m_text->InsertParagraphMark(m_position, OrEmptyRunBag(runBag), paragraphBag),
          kTextRefused);
  Advance(1);
  const bool endsRow = paragraphBag.Get(paragraph::kEndKind) == paragraph::EndKind::Row;
  // Later inserts move the position on, so this value stops matching by itself and needs no reset
  // there.
  m_paragraphEnd = endsRow ? kNoPosition : m_position;
}

void NTxStoryContext::InsertMarkInFrame(const lum::NPropertyBagRef& runBag,
                                        lum::NPropertyBagRef paragraphBag) {
  if (!paragraphBag) paragraphBag = lum::NPropertyBagRef(GetDefaultParagraphTemplate());
  // Comes first because the end kind tested below is read from the completed bag.
  m_frames.CompleteParagraphBag(paragraphBag, *m_text, m_position);
  // An expectation is open while its end is unknown. Once a cell mark is written, further marks
  // are ordinary until the next `ExpectCellEnd`.
  const bool endsCell = m_cellEnd && m_cellEnd->end == kNoPosition;
  if (!endsCell) return InsertParagraphMark(runBag, paragraphBag);
  if (paragraphBag.Get(paragraph::kEndKind) == paragraph::EndKind::Row) {
    // A row end withdraws the expectation, so `TakeCellEnd` then returns nothing.
    m_cellEnd.reset();
    return InsertParagraphMark(runBag, paragraphBag);
  }
  // Kept before the cell kind is put in, for a caller that needs the properties without it.
  m_cellEnd->ordinaryBag = paragraphBag;
  m_cellEnds.SetWithParent(paragraphBag, paragraph::kEndKind, paragraph::EndKind::Cell);
  InsertParagraphMark(runBag, paragraphBag);
  m_cellEnd->end = m_position;
}

void NTxStoryContext::ExpectCellEnd() { m_cellEnd.emplace(); }

std::optional<NTxCellEndMark> NTxStoryContext::TakeCellEnd() {
  // Clears the expectation in either case; one that no mark has met is returned as nothing.
  std::optional<NTxCellEndMark> mark = std::exchange(m_cellEnd, std::nullopt);
  if (mark && mark->end == kNoPosition) mark.reset();
  return mark;
}

bool NTxStoryContext::CanInsertSectionBreak() const {
  return m_kind == StoryKind::Main && !m_frames.IsInTable();
}

void NTxStoryContext::InsertSectionBreak(const lum::NPropertyBagRef& sectionBag,
                                         const lum::NPropertyBagRef& paragraphBag,
                                         const lum::NPropertyBagRef& runBag) {
  INTxSectionList* sections = m_importer.FindSectionList();
  if (!sections || Failed(sections->InsertSectionBreak(m_position, runBag, paragraphBag))) return;
  // Must precede `Advance`: the section is looked up at the position, which still is that of the
  // break. One further on, the lookup would be past the section just ended.
  SetSectionProperties(sectionBag, false);
  Advance(1);
}

void NTxStoryContext::SetSectionProperties(lum::NPropertyBagRef bag, bool isFinal) {
  INTxSectionList* sections = m_kind == StoryKind::Main ? m_importer.FindSectionList() : nullptr;
  int32_t index = 0;
  if (!sections || Failed(sections->FindSectionAt(m_position, index))) return;
  if (const NTxInsertionParagraphInfo* info = m_importer.GetInsertionParagraphInfo()) {
    if (m_importer.GetImportMode().IsModeClass08()) {
      info->AdjustForCellInsert(bag, index, isFinal);
    } else {
      info->AdjustForPaste(bag, index, isFinal);
    }
  }

  lum::NPropertyBagRef current;
  sections->GetSectionBag(index, current);
  // The old properties are removed first, so that those which the new bag does not name do not
  // linger.
  sections->SetSectionBag(index, current, SectionChange::Remove);
  sections->SetSectionBag(index, bag, SectionChange::Set);
}

const lum::NPropertyBagRef& NTxStoryContext::OrEmptyRunBag(const lum::NPropertyBagRef& bag) {
  if (bag) return bag;
  // Made once per context and shared by later writes without properties.
  if (!m_emptyRunBag) m_emptyRunBag = lum::NPropertyBagRef(GetDefaultRunTemplate());
  return m_emptyRunBag;
}

void NTxStoryContext::Bind(Position position) {
  const TextRange story = GetStoryRange();
  m_position = m_bindPosition = position == kNoPosition ? story.End() : position;
  m_storyStart = story.start;
  // Binding at 140 in a story that ends at 150 leaves a tail of 10; binding to the end leaves 0.
  m_tailLength = story.End() - m_position;
}

void NTxStoryContext::Advance(size_t count) {
  m_importer.ReportCharProgress(count);
  m_position += static_cast<int32_t>(count);
}

}  // namespace inlet
