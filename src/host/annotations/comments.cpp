/*
 * Keeps the two ends of a comment tied together: a comment refers to the commented range, which in
 * turn holds the comment's data. SetUpComments has to run on a document before its two collections
 * make ranges of these kinds.
 */
#include "host/annotations/comments.h"

#include "host/call_gate.h"
#include "host/document.h"
#include "host/text/range_collection.h"

namespace inlet::host {

HRESULT CommentedRange::SetCommentData(NCommentData& data) {
  ADMIT_CALL();
  m_data = &data;
  return S_OK;
}

HRESULT Comment::SetCommentedRange(INTxHostRange& range) {
  ADMIT_CALL();
  // The interface admits ranges of other kinds, so the cast tests the real type and a refusal
  // leaves the earlier link in place.
  auto* commented = dynamic_cast<CommentedRange*>(&range);
  if (!commented) return RefuseCall("the range is not one of commented text");
  m_commented = commented;
  return S_OK;
}

void SetUpComments(Document& document) {
  const StoryCollection& collections = document.Get<StoryCollection>();
  collections.Get(HostStoryId::CommentRanges).SetMaker(MakeCom<CommentedRange, TrackedRange>);
  collections.Get(HostStoryId::Comments)
      .SetMaker([&layer = document.Get<lum::DataLayer>()](TrackedRange extent) {
        return MakeCom<Comment>(extent, layer);
      });
}

}  // namespace inlet::host
