/*
 * Answers which stories and sections the document has and where they lie, looking each answer up
 * in the document at the time of the call.
 */
#include "host/text/story_container.h"

#include "host/call_gate.h"
#include "host/document.h"
#include "host/text/section_list.h"

namespace inlet::host {

HRESULT StoryContainer::GetStoryList(ComPtr<INTxStoryList>& list) {
  ADMIT_CALL();
  list = this;
  return S_OK;
}

HRESULT StoryContainer::GetSectionList(ComPtr<INTxSectionList>& list) {
  ADMIT_CALL();
  list = &m_document.Get<SectionList>();
  return S_OK;
}

HRESULT StoryContainer::GetStoryRange(StoryKind kind, TextRange& range) {
  ADMIT_CALL();
  // The cast to unsigned lets one test refuse both negative kinds and those past the last.
  if (static_cast<unsigned>(kind) >= kStoryKindCount) return RefuseCall("no such kind of story");
  range = m_document.GetStory(kind).GetRange();
  return S_OK;
}

HRESULT StoryContainer::GetStoryKindAt(Position position, StoryKind& kind) {
  ADMIT_CALL();
  const Story* story = m_document.FindStory({position, 0});
  // `kind` is left as it was.
  if (!story) return E_INVALIDARG;
  kind = story->GetKind();
  return S_OK;
}

}  // namespace inlet::host
