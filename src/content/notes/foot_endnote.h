// The footnotes and endnotes parts. The host makes a note only where its reference stands, so each
// part is read into memory once, and a note is imported when its reference is written.
#pragma once

#include "content/common_content.h"
#include "content/id_table.h"
#include "platform/host/text.h"
#include "platform/lum/package/part.h"

namespace inlet {

struct NTxRunList;

namespace wml {
struct NoteReference;
}

class NDxFootEndnote final : public NDxCommonContent {
 public:
  struct Separator {
    WStr id;
    const wml::WmlContents* contents;
  };

  using NDxCommonContent::NDxCommonContent;

  HRESULT EnterFootnote(const wml::WmlNote& note) override { return EnterNote(m_footnotes, note); }
  HRESULT EnterEndnote(const wml::WmlNote& note) override { return EnterNote(m_endnotes, note); }
  HRESULT LeaveFootnote() override { return LeaveNote(); }
  HRESULT LeaveEndnote() override { return LeaveNote(); }

  // `kind` is `Footnote` or `Endnote`.

  /// The notes of the type "separator" in the order of the file; none when there is no such part.
  const std::vector<Separator>& GetSeparatorList(StoryKind kind) { return Read(kind).separators; }

  /// Writes a note into the current story and forgets its content, so a second time it is empty.
  void ImportNoteContent(StoryKind kind, const WStr& id);

 private:
  struct Notes {
    bool isRead = false;
    std::optional<lum::Part> part;
    NTxIdTable<wml::WmlContents> contents;
    std::vector<Separator> separators;
  };

  Notes& Read(StoryKind kind);
  HRESULT EnterNote(Notes& notes, const wml::WmlNote& note);
  HRESULT LeaveNote();
  HRESULT AddItem(std::unique_ptr<wml::WmlContentItem> item) override;

  Notes m_footnotes;
  Notes m_endnotes;
  wml::WmlContents* m_current = nullptr;  // null outside a note, and in one that repeats an id
};

/// Whether a note is at most one paragraph, without content in its runs.
bool IsNoteContentEmpty(const NDxDocument& document, const wml::WmlContents& contents);

void ImportNoteReference(NDxDocument& document, const wml::NoteReference& reference,
                         NTxRunList& runList);

}  // namespace inlet
