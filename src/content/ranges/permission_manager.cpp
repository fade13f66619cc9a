#include "content/ranges/permission_manager.h"

#include "formatting/settings/settings_sink.h"
#include "framework/importer.h"

namespace inlet {

void NTxDocxExceptionManager::OnPermStart(NTxDocxExceptionStart marker, NTxStoryContext& story) {
  WStr id = marker.id;
  const uint32_t tableDepth = 0;
  m_open.Open(story.GetKind(), std::move(id),
              {std::move(marker), story.GetKind(), {story.GetPosition(), 0}, tableDepth});
}

void NTxDocxExceptionManager::OnPermEnd(NTxDocxExceptionEnd marker, const NTxStoryContext& story) {
  auto record = m_open.Close(story.GetKind(), std::move(marker.id));
  if (!record) return;
  record->range.length = story.GetPosition() - record->range.start;
  m_finished.push_back(std::move(*record));
}

void NTxDocxExceptionManager::Finish() {
  for (const NTxPermRangeRecord& record : m_finished) {
    const TextRange story = m_importer.GetStoryRange(record.story);
    TextRange range{story.start + record.range.start, record.range.length};
    m_importer.GetSettingsSink().AddPermissionRange(range, record.marker.editor);
  }
}

}  // namespace inlet
