/*
 * Works through the references that the manager has collected and ties each to its comment in the
 * host. A reference first gets a mark character at the end of its anchor, then a host range over
 * that anchor, and then the comment and its author and date are attached to the range. The marks
 * go straight into the text story, so the current story's positions are synchronised once, after
 * the last of them.
 */
#include "content/comments/comment_finish.h"

#include "content/comments/comments.h"
#include "content/ranges/comment_manager.h"
#include "formatting/settings/settings_sink.h"
#include "framework/exception.h"
#include "framework/host_story_cache.h"
#include "framework/importer.h"
#include "platform/host/comments.h"
#include "platform/host/properties/run.h"
#include "platform/lum/atom.h"

namespace inlet {
namespace {

class NCommentDataImpl final : public lum::DlAtomObject<NCommentData> {
 public:
  using DlAtomObject::DlAtomObject;

  INTxHostRange* GetComment() const override { return m_comment; }
  AuthorIndex GetAuthor() const override { return m_author; }
  double GetDate() const override { return m_date; }
  int32_t GetIndex() const override { return m_index; }

  HRESULT SetComment(INTxHostRange* comment) override { return Write(m_comment, comment); }
  HRESULT SetAuthor(AuthorIndex author) override { return Write(m_author, author); }
  HRESULT SetDate(double date) override { return Write(m_date, date); }
  HRESULT SetIndex(int32_t index) override { return Write(m_index, index); }

 private:
  template <class T>
  HRESULT Write(T& member, T value) {
    // The setters all pass through here, so no field changes without the write lock, which is held
    // until the function returns.
    const auto lock = WriteLockAtom();
    member = value;
    return S_OK;
  }

  INTxHostRange* m_comment = nullptr;  // the host keeps it alive
  AuthorIndex m_author = 0;
  double m_date = 0;
  int32_t m_index = 0;
};

/// Null when the host's comment lives in no data layer.
ComPtr<NCommentData> CreateCommentDataAtom(const NTxCommentRecord& record) {
  const auto comment = Query<lum::INAtomData>(record.hostComment.Get());
  if (!comment) return nullptr;
  // The atom is made in the data layer of the host's comment, which is why a comment without one
  // gets no atom.
  const auto atom = MakeCom<NCommentDataImpl>(comment->GetDataLayer());
  atom->SetComment(record.hostComment.Get());
  atom->SetAuthor(record.author);
  atom->SetDate(record.date);
  return atom;
}

void SetHostCommentMark(NTxDocumentImporter& importer, Position position,
                        const lum::NPropertyBagRef& bag) {
  // A reference without a property bag takes the default run template. The insertion is checked
  // before the bookmarks are shifted, so they move only for a mark that is really in the text.
  Require(importer.GetCurrentStory().GetTextStory().InsertSpecialChar(
              position, SpecialChar::CommentMark,
              bag ? bag : lum::NPropertyBagRef(GetDefaultRunTemplate())),
          "the host refused a comment mark");
  importer.GetSettingsSink().ShiftBookmarkRange(position);
}

// The two links are independent: the comment learns its range if it offers that interface, and the
// range gets the author and date if it accepts comment data and an atom could be made.
void AttachComment(const NTxCommentRecord& record, INTxHostRange& range) {
  if (const auto comment = Query<INTxHostComment>(record.hostComment.Get())) {
    comment->SetCommentedRange(range);
  }
  const auto commented = Query<INTxCommentedRange>(&range);
  if (const auto atom = CreateCommentDataAtom(record); atom && commented) {
    commented->SetCommentData(*atom);
  }
}

}  // namespace

void FinishComments(NTxDocumentImporter& importer, NTxDocxCommentManager& manager) {
  if (manager.References().empty()) return;

  for (const auto& [record, position, bag] : manager.References()) {
    // The anchor already counts the mark. For an anchor from 10 to 15 the mark goes in at 14 and
    // becomes its last character, and the range made afterwards still runs from 10 to 15. Making
    // the range first would expose it to the insertion.
    const TextRange anchor = manager.TakeRange(record->id, position);
    SetHostCommentMark(importer, anchor.End() - 1, bag);
    if (const auto range =
            importer.GetHostStoryCache().CreateRange(HostStoryId::CommentRanges, anchor)) {
      // When the host creates no range, the mark stays in the text and nothing is attached to it.
      AttachComment(*record, *range);
    }
  }
  importer.GetCurrentStory().SyncPositions();
}

}  // namespace inlet
