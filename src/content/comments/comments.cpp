/*
 * Reads the comments part once, at the first lookup, and writes each comment into a host story of
 * its own. Entering a comment adds a record at the back of the deque, and leaving it completes
 * that same record, so the two calls must come in pairs. Lookups hand out pointers to records that
 * go on living in run lists; they stay valid because records are only added at the end, which does
 * not move the elements of a deque.
 */
#include "content/comments/comments.h"

#include <utility>

#include "content/paragraph_import.h"
#include "framework/dx_document.h"
#include "framework/run_list.h"
#include "platform/lum/wml/annotations/comment.h"

namespace inlet {

HRESULT NDxComments::EnterComment(const wml::WmlComment& comment) {
  NTxCommentRecord& record = m_records.emplace_back();
  record.id = CommentIdOrDefault(comment.id);
  if (comment.author) {
    record.author =
        m_document.GetAuthorIndex(*comment.author, AuthorKind::CommentAuthor, comment.initials);
  }
  record.date = m_document.ParseChangeDate(comment.date);

  m_document.BeginStory(StoryKind::Comment);
  m_isInComment = true;
  return m_document.CancelResult();
}

HRESULT NDxComments::LeaveComment() {
  NTxCommentRecord& record = m_records.back();
  m_isInComment = false;
  record.hostComment = m_document.EndStory();
  // Registered only now that the host story is set, so a lookup cannot find a half-finished
  // record.
  if (const NTxCommentRecord** unreferenced = m_unreferenced.Add(record.id)) {
    *unreferenced = &record;
  }
  return m_document.CancelResult();
}

const NTxCommentRecord& NDxComments::FindCommentRecord(const WStr& id) {
  EnsureCommentsRead();
  if (const NTxCommentRecord** unreferenced = m_unreferenced.Find(id);
      unreferenced && *unreferenced) {
    // Taking the pointer out leaves null in the table. A second reference to the same id therefore
    // falls through to a new empty comment, with no author name and a date of 0.
    return *std::exchange(*unreferenced, nullptr);
  }

  m_document.BeginStory(StoryKind::Comment);
  WriteEmptyParagraph(m_document);
  m_records.push_back({id, m_document.EndStory()});
  return m_records.back();
}

// A block outside every comment would land in the middle of the main text.
HRESULT NDxComments::AddItem(std::unique_ptr<wml::WmlContentItem> item) {
  // The base class takes null as nothing to do and answers S_OK, so the block is dropped and the
  // read continues.
  return NDxCommonContent::AddItem(m_isInComment ? std::move(item) : nullptr);
}

void NDxComments::EnsureCommentsRead() {
  // The flag is set before the read starts, so neither a missing part nor a lookup during the read
  // starts another one.
  if (std::exchange(m_isRead, true)) return;
  const auto part = m_document.GetMainPart().GetCommentsPart();
  if (!part) return;
  m_document.ReadStoryPart(*part, *this);
  // A cancel or a damaged part ends the read inside a comment.
  if (m_isInComment) LeaveComment();
}

void ImportCommentReference(NDxDocument& document, const wml::CommentReference& reference,
                            NTxRunList& runList) {
  // Tested before the lookup, because a lookup uses the comment up: a reference that may not stand
  // here must not take it from one that may.
  if (!IsItemAllowedInCurrentStory(document, StoryItem::CommentMark)) return;
  runList.Add(RunItemKind::CommentReference,
              &document.GetComments().FindCommentRecord(CommentIdOrDefault(reference.id)));
}

}  // namespace inlet
