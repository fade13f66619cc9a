/*
 * Pairs permission marks by story and id, and at the end passes each finished range with its
 * editor to the settings in host positions, cut to columns where the marker names them. A
 * permission that never ends is not passed on.
 */
#include "content/ranges/permission_manager.h"

#include "content/ranges/column_clipper.h"
#include "formatting/settings/settings_sink.h"
#include "framework/frames/frame_stack.h"
#include "framework/importer.h"

namespace inlet {
namespace {

uint32_t CurrentTableDepth(const NTxStoryContext& story) {
  const NTxParaFrame* frame = story.GetParaFrameStack().Top();
  return frame ? frame->GetDepth() : 0;
}

}  // namespace

void NTxDocxExceptionManager::OnPermStart(NTxDocxExceptionStart marker,
                                          const NTxStoryContext& story) {
  // The id needs a copy of its own, because the marker is moved from in the same call and the
  // order in which arguments are evaluated is not fixed.
  WStr id = marker.id;
  m_open.Open(
      story.GetKind(), std::move(id),
      {std::move(marker), story.GetKind(), {story.GetPosition(), 0}, CurrentTableDepth(story)});
}

void NTxDocxExceptionManager::OnPermEnd(NTxDocxExceptionEnd marker, const NTxStoryContext& story) {
  auto record = m_open.Close(story.GetKind(), std::move(marker.id));
  if (!record) return;
  record->range.length = story.GetPosition() - record->range.start;
  m_finished.push_back(std::move(*record));
}

void NTxDocxExceptionManager::Finish() {
  // One clipper serves all records, so that permissions over the same row share its cells.
  ColumnClipper clipper(m_importer.GetCurrentStory().GetTextStory());
  for (const NTxPermRangeRecord& record : m_finished) {
    const TextRange story = m_importer.GetStoryRange(record.story);
    TextRange range{story.start + record.range.start, record.range.length};
    if (record.marker.columns) {
      range = clipper.ClipRangeToColumns(range, *record.marker.columns, record.tableDepth);
    }
    m_importer.GetSettingsSink().AddPermissionRange(range, record.marker.editor);
  }
}

}  // namespace inlet
