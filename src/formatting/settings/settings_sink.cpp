#include "formatting/settings/settings_sink.h"

#include "framework/importer.h"
#include "platform/host/document.h"
#include "platform/host/properties/settings.h"

namespace inlet {

NTxSettingsSink::NTxSettingsSink(NTxDocumentImporter& importer)
    : m_importer(importer),
      m_settings(GetService<INTxDocumentSettings>(importer.GetHostDocument())),
      m_protection(GetService<INTxDocumentProtection>(importer.GetHostDocument())) {}

HRESULT NTxSettingsSink::SetSetting(PropertyId id, PropertyValue value) {
  if (m_importer.IsCancelled()) return kCancelled;
  return m_settings ? m_settings->SetValue(id, value) : E_NOINTERFACE;
}

void NTxSettingsSink::TellImportKind() {
  if (!m_protection) return;
  const bool isInserting = m_importer.GetImportMode().IsInsert();
  m_protection->SetImportState(isInserting ? ImportState::Inserting : ImportState::Opening);
}

void NTxSettingsSink::AddPermissionRange(TextRange range, EditorId editor) {
  if (m_protection) m_protection->AddPermissionRange(range, editor);
}

void NTxSettingsSink::SetBookmarkRange(const BookmarkRecord& record, StoryKind story) {
  m_bookmarkRange = BookmarkRange{record, story};
}

// By the rule of the host's own ranges, so that it ends up where a bookmark would.
void NTxSettingsSink::ShiftBookmarkRange(Position inserted) {
  if (!m_bookmarkRange || m_bookmarkRange->story != StoryKind::Main) return;
  BookmarkRecord& record = m_bookmarkRange->record;
  if (record.end <= inserted) return;
  if (record.start >= inserted) ++record.start;
  ++record.end;
}

void NTxSettingsSink::Finish() {
  if (m_protection) m_protection->SetImportState(ImportState::Idle);
  if (m_bookmarkRange) SendBookmarkRange(*m_bookmarkRange);
}

void NTxSettingsSink::SendBookmarkRange(BookmarkRange range) {
  const Position storyStart = m_importer.GetStoryRange(range.story).start;
  range.record.start += storyStart;
  range.record.end += storyStart;
  const auto block = PropertyCodec<BookmarkRecord>::Encode(range.record);
  SetSetting(setting::kGoBackRange.id, reinterpret_cast<PropertyValue>(block.Get()));
}

}  // namespace inlet
