// Writes the references to footnotes and endnotes, each with its note, and ties the two together.
#pragma once

#include <vector>

#include "content/notes/note_key.h"
#include "platform/host/ranges.h"

namespace inlet {

class NTxDocumentImporter;
class NTxStoryContext;

class NTxNoteReferences {
 public:
  explicit NTxNoteReferences(NTxDocumentImporter& importer) : m_importer(importer) {}

  void AddFootnoteReference(NTxStoryContext& story, const NTxNoteKey& key,
                            const lum::NPropertyBagRef& bag);
  void AddEndnoteReference(NTxStoryContext& story, const NTxNoteKey& key,
                           const lum::NPropertyBagRef& bag);

  /// Stretches each reference that has a custom mark over the characters of that mark.
  void FinishNotes();

  /// What differs between footnotes and endnotes.
  struct NoteKind;

 private:
  struct CustomMark {
    const NoteKind* kind;
    ComPtr<INTxHostRange> reference;
  };

  void AddReference(const NoteKind& kind, NTxStoryContext& story, const NTxNoteKey& key,
                    const lum::NPropertyBagRef& bag);
  Position FindNotePosition(const NoteKind& kind, INTxHostRange* reference) const;
  void ExtendReference(const CustomMark& mark, INTxParagraphCursor& cursor) const;

  NTxDocumentImporter& m_importer;
  std::vector<CustomMark> m_customMarks;
};

}  // namespace inlet
