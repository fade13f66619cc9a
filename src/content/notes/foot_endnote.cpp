/*
 * Reads a notes part into a table by note id on first use, then hands each note's content to the
 * block importer when asked. While the part is read, the reader calls back into this class: a
 * note's start opens a table entry, its items are moved into that entry, and its end closes it.
 * The three steps share `m_current`, so they must come in that order.
 */
#include "content/notes/foot_endnote.h"

#include <algorithm>
#include <utility>

#include "content/block_import.h"
#include "content/paragraph_import.h"
#include "framework/dx_document.h"
#include "framework/run_list.h"
#include "platform/lum/wml/annotations/note.h"
#include "platform/lum/wml/paragraph.h"
#include "platform/lum/wml/run.h"

namespace inlet {
namespace {

std::optional<wml::WmlPart> FindNotesPart(const wml::WordMainPart& mainPart, StoryKind kind) {
  if (kind == StoryKind::Footnote) return mainPart.GetFootnotesPart();
  return mainPart.GetEndnotesPart();
}

// An unknown id, an empty note and a note already imported all arrive here as an empty list, and
// each still gets one paragraph.
void ImportContentList(NDxDocument& document, wml::WmlContents contents) {
  if (contents.empty()) WriteEmptyParagraph(document);
  ImportBlockItems(document, contents);
}

bool HasRunContent(const wml::WmlParagraph& paragraph) {
  return std::ranges::any_of(
      paragraph.contents, [](const std::unique_ptr<wml::WmlContentItem>& child) {
        return child->kind == wml::ContentKind::Run && !child->As<wml::Run>().contents.empty();
      });
}

}  // namespace

void NDxFootEndnote::ImportNoteContent(StoryKind kind, const WStr& id) {
  Notes& notes = Read(kind);
  if (!notes.part) return;
  const PartScope scope(m_document, notes.part);
  wml::WmlContents* contents = notes.contents.Find(id);
  ImportContentList(m_document, contents ? std::move(*contents) : wml::WmlContents());
}

NDxFootEndnote::Notes& NDxFootEndnote::Read(StoryKind kind) {
  Notes& notes = kind == StoryKind::Footnote ? m_footnotes : m_endnotes;
  // Set before the reading starts, so a document without the part is not searched again at every
  // call.
  if (std::exchange(notes.isRead, true)) return notes;
  if (const auto part = FindNotesPart(m_document.GetMainPart(), kind)) {
    notes.part = part;
    m_document.ReadStoryPart(*part, *this);
    // A read that stops inside a note may never reach `LeaveNote`, which would leave the pointer
    // set.
    m_current = nullptr;
  }
  return notes;
}

HRESULT NDxFootEndnote::EnterNote(Notes& notes, const wml::WmlNote& note) {
  // The table keeps its values in place as it grows, so both this pointer and the copies in the
  // separator list outlast later additions. For a repeated id it is null, and `AddItem` then drops
  // the note's items.
  m_current = notes.contents.Add(note.id);
  if (m_current && note.type == wml::NoteType::Separator) {
    notes.separators.push_back({note.id, m_current});
  }
  return m_document.CancelResult();
}

HRESULT NDxFootEndnote::LeaveNote() {
  m_current = nullptr;
  return m_document.CancelResult();
}

HRESULT NDxFootEndnote::AddItem(std::unique_ptr<wml::WmlContentItem> item) {
  if (m_current && item) m_current->push_back(std::move(item));
  return m_document.CancelResult();
}

bool IsNoteContentEmpty(const NDxDocument& document, const wml::WmlContents& contents) {
  bool hasParagraph = false;
  for (const auto& item : contents) {
    if (document.IsCancelled()) break;
    if (item->kind != wml::ContentKind::Paragraph) continue;
    // The first paragraph is judged by its runs; a second one settles the matter whatever it
    // holds. Two blank paragraphs are therefore not empty, while a single blank one is.
    if (std::exchange(hasParagraph, true) || HasRunContent(item->As<wml::WmlParagraph>())) {
      return false;
    }
  }
  return true;
}

void ImportNoteReference(NDxDocument& document, const wml::NoteReference& reference,
                         NTxRunList& runList) {
  if (!IsItemAllowedInCurrentStory(document, StoryItem::NoteReference)) return;
  const bool isFootnote = reference.kind == wml::RunContentKind::FootnoteReference;
  runList.Add(isFootnote ? RunItemKind::FootnoteReference : RunItemKind::EndnoteReference,
              NTxNoteKey{reference.id, reference.hasCustomMark});
}

}  // namespace inlet
