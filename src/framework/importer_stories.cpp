// The importer's stack of stories, and the writes that go to the current one.

#include "content/fields/field_builder.h"
#include "framework/capture_target.h"
#include "framework/exception.h"
#include "framework/frames/story_frames.h"
#include "framework/host_story_cache.h"
#include "framework/importer.h"
#include "framework/insertion_paragraph_info.h"
#include "framework/paragraph_writer.h"
#include "framework/story_end.h"
#include "platform/os/ensure.h"

namespace inlet {

// Takes the kind of story from the insertion position, so an import may begin inside a header or a
// text box. Without a position it appends to the main text.
void NTxDocumentImporter::BeginMainStory() {
  StoryKind kind = StoryKind::Main;
  if (m_insertionPosition != kNoPosition) {
    Require(GetStoryList().GetStoryKindAt(m_insertionPosition, kind),
            "the insertion position is outside the text");
  }
  BeginStory(kind, m_insertionPosition);
  m_insertionPointState = AdoptInsertionPointState(*this);

  // For the other modes m_insertionInfo stays null. The section is recorded here, before the
  // import writes anything that could change it.
  if (!m_mode.IsModeClass01() && !m_mode.IsModeClass08()) return;
  if (INTxSectionList* sections = FindSectionList()) {
    const NTxStoryContext& story = GetCurrentStory();
    Ensure(m_insertionInfo, *sections, story.GetTextStory(), story.GetAbsolutePosition());
  }
}

void NTxDocumentImporter::BeginStory(StoryKind kind, Position position) {
  // Main is exempt from the test because it has no collection of ranges and would map to None.
  if (kind != StoryKind::Main && MapStoryKindToHostStoryId(kind) == HostStoryId::None) {
    throw tu_exception(E_FAIL, "there is no such kind of story");
  }
  m_stories.push_back(std::make_unique<NTxStoryContext>(*this, kind, position));
}

ComPtr<INTxHostRange> NTxDocumentImporter::EndStory() {
  NTxStoryContext& story = GetCurrentStory();
  // All boxes share the fields of their kind of story, so a field left open would take in the next.
  if (IsTextBoxStory(story.GetKind()) && m_fieldBuilder) {
    m_fieldBuilder->DropOpenFields(story.GetKind());
  }
  // The first story on the stack receives the import and may hold text of the host's, so its mark
  // is checked against the whole story; a later one is checked only against what was written. With
  // a footnote open above the main story the size is 2 and a range is made; ending the main story
  // itself gives null.
  const bool isNewStory = m_stories.size() > 1;
  // The frames of the insertion point are still open: a mark that is added in a cell belongs to it.
  EnsureClosingMark(story, isNewStory ? story.GetWrittenRange() : story.GetStoryRange());

  ComPtr<INTxHostRange> range;
  if (isNewStory) {
    // Must come before pop_back, which destroys the context that `story` refers to.
    range = GetHostStoryCache().CreateRange(MapStoryKindToHostStoryId(story.GetKind()),
                                            story.GetWrittenRange());
  }
  m_stories.pop_back();
  return range;
}

NTxStoryContext& NTxDocumentImporter::GetCurrentStory() const {
  if (m_stories.empty()) throw tu_exception(E_FAIL, "no story is open");
  // The reference survives a later BeginStory, as the vector holds pointers and the contexts do
  // not move. It ends with the story's own EndStory.
  return *m_stories.back();
}

void NTxDocumentImporter::WriteParagraph(NTxPendingParagraph& paragraph) {
  // Tested first because a content-only import has no story, and GetCurrentStory would throw.
  if (m_mode.IsModeClass02()) {
    GetCaptureTarget().CaptureParagraph(paragraph);
  } else {
    WriteIntoStory(*this, GetCurrentStory(), paragraph);
  }
}

void NTxDocumentImporter::InsertContentStream(IStream& content) {
  if (!HasCurrentStory() || IsCancelled()) return;
  NTxStoryContext& story = GetCurrentStory();
  const auto service = GetService<INTxInsertionService>(*m_hostDocument);
  if (story.GetKind() != StoryKind::Main || !service) return;

  service->InsertContentStream(story.GetAbsolutePosition(), content, MakeCellContext(story).Get());
  // The host has inserted the text itself, so the story's positions must catch up before the next
  // write.
  story.SyncPositions();
}

bool IsItemAllowedInCurrentStory(const NTxDocumentImporter& importer, StoryItem item) {
  if (!importer.HasCurrentStory()) return false;
  const StoryKind kind = importer.GetCurrentStory().GetKind();
  // In a header a drawing passes and a comment mark does not; in a footnote neither does.
  return kind == StoryKind::Main || (kind == StoryKind::HeaderFooter && item == StoryItem::Drawing);
}

}  // namespace inlet
