/*
 * Writes a reference character into the text, imports the note's content into its own story at
 * once, and ties the two host ranges together through their properties. A reference with a custom
 * mark starts with a range of one character and is remembered, as its mark only follows later in
 * the text. `FinishNotes` therefore has to run once the main text is written: it measures each
 * mark and replaces the short range with a longer one. Footnotes and endnotes share this path and
 * differ only in a `NoteKind` constant.
 */
#include "content/notes/note_references.h"

#include <algorithm>

#include "framework/host_story_cache.h"
#include "framework/importer.h"
#include "platform/host/properties/note.h"
#include "platform/host/properties/run.h"
#include "platform/host/styles.h"

namespace inlet {

struct NTxNoteReferences::NoteKind {
  StoryKind story;
  HostStoryId references;
  BuiltinStyle markStyle;
  void (NTxDocumentImporter::*importContent)(const NTxNoteKey&);
};

namespace {

using NoteKind = NTxNoteReferences::NoteKind;

// These two constants live as long as the program, so a `CustomMark` can keep a plain pointer to
// one.
constexpr NoteKind kFootnote{StoryKind::Footnote, HostStoryId::FootnoteReferences,
                             BuiltinStyle::FootnoteReference,
                             &NTxDocumentImporter::ImportFootnoteContent};
constexpr NoteKind kEndnote{StoryKind::Endnote, HostStoryId::EndnoteReferences,
                            BuiltinStyle::EndnoteReference,
                            &NTxDocumentImporter::ImportEndnoteContent};

// The length of a reference with a custom mark, its own character included.
constexpr int32_t kShortestCustomReference = 2;
// The reference's own character counts, so at most nine characters of the mark are taken.
constexpr int32_t kLongestCustomReference = 10;

// Sets the link in both directions. `ExtendReference` later finds the note through the reference's
// side of it. If either range is missing, neither side is touched.
void Link(INTxHostRange* reference, INTxHostRange* hostNote, bool hasCustomMark) {
  if (!reference || !hostNote) return;
  const auto linkTo = [&](INTxHostRange* other) {
    lum::NPropertyBagRef bag(GetNoteTemplate());
    bag.Set(note::kHasCustomMark, hasCustomMark);
    bag.Set(note::kLink, other);
    return bag;
  };
  reference->SetProperties(linkTo(hostNote));
  hostNote->SetProperties(linkTo(reference));
}

bool IsSymbol(INTxParagraphCursor& cursor) {
  WStr character;
  cursor.ReadText(1, character);
  return character == WStr(1, static_cast<char16_t>(SpecialChar::Symbol));
}

// A special character ends the mark unless it is a symbol. A character without a style never
// counts, even a raised one; with a style, either the built-in reference style or an alignment
// above the baseline is enough.
bool IsMarkCharacter(INTxParagraphCursor& cursor, const lum::NPropertyBagRef& bag,
                     BuiltinStyle markStyle) {
  if (bag.Get(run::kSpecial) && !IsSymbol(cursor)) return false;
  INTxHostStyle* style = bag.Get(run::kStyle);
  return style && (style->GetBuiltinIndex() == markStyle ||
                   bag.Resolve(run::kVerticalAlignment) > run::VerticalAlignment::Baseline);
}

/// The reference with the mark that follows it; none when the text cannot be read.
std::optional<TextRange> MeasureReference(INTxParagraphCursor& cursor, TextRange reference,
                                          BuiltinStyle markStyle) {
  // Failing here means the reference itself cannot be read, so there is no result. A failed seek
  // in the loop only ends the mark.
  if (Failed(cursor.Seek(reference.start))) return std::nullopt;
  // With a reference at 40 of length 1 and mark characters at 41 and 42, the loop tests 41, 42 and
  // 43, stops at 43 and leaves a length of 3.
  while (reference.length < kLongestCustomReference && Succeeded(cursor.Seek(reference.End()))) {
    lum::NPropertyBagRef bag;
    if (Failed(cursor.GetCharProperties(bag))) return std::nullopt;
    if (!IsMarkCharacter(cursor, bag, markStyle)) break;
    ++reference.length;
  }
  // When the very next character fails the test, the length is still 1 and is raised to 2, so that
  // character is taken as the mark.
  reference.length = std::max(reference.length, kShortestCustomReference);
  return reference;
}

}  // namespace

void NTxNoteReferences::AddFootnoteReference(NTxStoryContext& story, const NTxNoteKey& key,
                                             const lum::NPropertyBagRef& bag) {
  AddReference(kFootnote, story, key, bag);
}

void NTxNoteReferences::AddEndnoteReference(NTxStoryContext& story, const NTxNoteKey& key,
                                            const lum::NPropertyBagRef& bag) {
  AddReference(kEndnote, story, key, bag);
}

void NTxNoteReferences::FinishNotes() {
  if (m_customMarks.empty()) return;
  ComPtr<INTxParagraphCursor> cursor;
  m_importer.GetCurrentStory().GetTextStory().OpenRange(m_importer.GetStoryRange(StoryKind::Main),
                                                        cursor);
  if (!cursor) return;
  for (const CustomMark& mark : m_customMarks) ExtendReference(mark, *cursor);
}

void NTxNoteReferences::AddReference(const NoteKind& kind, NTxStoryContext& story,
                                     const NTxNoteKey& key, const lum::NPropertyBagRef& bag) {
  // Read before the insertion, so that the range made from it covers the new character.
  const Position position = story.GetPosition();
  story.InsertSpecialChar(SpecialChar::NoteReference, bag);
  const auto reference = m_importer.GetHostStoryCache().CreateRange(kind.references, {position, 1});

  // The reference's range must exist by now, because its rank among the references decides where
  // the note goes.
  m_importer.BeginStory(kind.story, FindNotePosition(kind, reference.Get()));
  (m_importer.*kind.importContent)(key);
  const auto hostNote = m_importer.EndStory();

  Link(reference.Get(), hostNote.Get(), key.hasCustomMark);
  if (reference && key.hasCustomMark) m_customMarks.push_back({&kind, reference});
}

// Notes are in the order of their references, so the new one goes before the note that now has
// its reference's rank. There is one only when text is inserted ahead of other references.
Position NTxNoteReferences::FindNotePosition(const NoteKind& kind, INTxHostRange* reference) const {
  NTxHostStoryCache& stories = m_importer.GetHostStoryCache();
  int32_t rank = 0;
  if (!reference || Failed(stories.GetStory(kind.references).IndexOfRange(*reference, rank))) {
    return kNoPosition;
  }

  INTxHostStory& notes = stories.GetStory(MapStoryKindToHostStoryId(kind.story));
  ComPtr<INTxHostRange> next;
  // The new note is not yet written, so a reference added last has a rank equal to the count and
  // gets no position. With three notes and a new reference after the first, the rank is 1 and the
  // note goes before the old second one.
  if (rank < notes.Count()) notes.GetAt(rank, next);
  TextRange range;
  return next && Succeeded(next->GetRange(range)) ? range.start : kNoPosition;
}

void NTxNoteReferences::ExtendReference(const CustomMark& mark, INTxParagraphCursor& cursor) const {
  TextRange range;
  if (Failed(mark.reference->GetRange(range))) return;
  const auto extended = MeasureReference(cursor, range, mark.kind->markStyle);
  lum::NPropertyBagRef bag;
  mark.reference->GetProperties(bag);
  // Read while the old reference still exists, as its properties are the only way from here to the
  // note. Every check stands before the removal, so a failed one leaves the short reference
  // linked.
  INTxHostRange* hostNote = bag.Get(note::kLink);
  if (!extended || !hostNote) return;

  NTxHostStoryCache& stories = m_importer.GetHostStoryCache();
  if (Failed(stories.GetStory(mark.kind->references).RemoveRange(*mark.reference))) return;
  // The note's own link still names the removed range, so both sides are set again.
  Link(stories.CreateRange(mark.kind->references, *extended).Get(), hostNote, true);
}

}  // namespace inlet
