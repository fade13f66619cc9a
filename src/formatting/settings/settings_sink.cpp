/*
 * Gathers the services of the host's document that take settings, and passes values to them during
 * an import. Most values go out at once, and a service that the host lacks is skipped. The
 * protection record, the bookmark range and the request to update fields are kept until Finish,
 * which must therefore run after the text is written; until then ShiftBookmarkRange keeps the
 * range in step with insertions.
 */
#include "formatting/settings/settings_sink.h"

#include "framework/importer.h"
#include "platform/host/document.h"
#include "platform/host/host_switch.h"
#include "platform/host/properties/settings.h"
#include "platform/os/variant.h"

namespace inlet {

NTxSettingsSink::NTxSettingsSink(NTxDocumentImporter& importer)
    : m_importer(importer),
      m_settings(GetService<INTxDocumentSettings>(importer.GetHostDocument())),
      m_protection(GetService<INTxDocumentProtection>(importer.GetHostDocument())),
      m_strings(GetService<INTxDocumentStrings>(importer.GetHostDocument())),
      m_saveIds(GetService<INTxRevisionSaveIds>(importer.GetHostDocument())) {}

// A cancel is reported before the host is touched, and a missing service as E_NOINTERFACE.
HRESULT NTxSettingsSink::SetSetting(PropertyId id, PropertyValue value) {
  if (m_importer.IsCancelled()) return kCancelled;
  return m_settings ? m_settings->SetValue(id, value) : E_NOINTERFACE;
}

void NTxSettingsSink::SetDocumentString(DocumentString id, WStrView text) {
  if (m_strings) m_strings->SetString(id, text);
}

void NTxSettingsSink::PutSettingNumber(uint32_t number, bool isRoot) {
  if (m_saveIds) isRoot ? m_saveIds->SetRoot(number) : m_saveIds->Add(number);
}

void NTxSettingsSink::AddDocumentVariable(WStrView name, WStrView value) {
  // The collection is fetched with the first variable and kept. If that fails, the variable is
  // dropped and the next call tries again.
  if (!m_variables) {
    const auto document = GetService<INTxAutoDocument>(m_importer.GetHostDocument());
    if (!document || Failed(document->GetVariables(m_variables)) || !m_variables) return;
  }
  m_variables->Add(Bstr(name), VARIANT(Bstr(value)));
}

// Announces the import to the protection service; SendProtection ends that state by setting it to
// Idle.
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
  // With an insertion at 5, a range 5 to 8 becomes 6 to 9, and 3 to 8 becomes 3 to 9. A range 2 to
  // 5 ends at the insertion and stays, as does an empty one at 5.
  if (record.end <= inserted) return;
  if (record.start >= inserted) ++record.start;
  ++record.end;
}

void NTxSettingsSink::Finish() {
  if (m_protection) SendProtection();
  if (m_bookmarkRange) SendBookmarkRange(*m_bookmarkRange);
  if (m_updatesFields) TurnHostSwitchOn();
}

void NTxSettingsSink::SendProtection() {
  // Reset in every mode, before the early return, so that an insert also leaves the import state.
  // Only an opened document takes over the record.
  m_protection->SetImportState(ImportState::Idle);
  if (!m_importer.GetImportMode().IsOpenMode()) return;

  const NTxProtectionRecord& record = m_protectionRecord;
  m_protection->SetKind(record.kind);
  if (!record.hash.password.hash.empty()) m_protection->SetPasswordHash(record.hash.password);
  m_protection->SetRestricted(record.isRestricted);
  // A formatting limit without an editing kind is not reported here; it reaches the host only
  // through SetFormattingEnforced.
  m_protection->SetFormattingRestricted(record.restrictsFormatting &&
                                        record.kind != ProtectionKind::None);
  m_protection->SetEnforced(record.isEnforced);
  m_protection->SetFormattingEnforced(record.isEnforced && record.restrictsFormatting);
}

void NTxSettingsSink::TurnHostSwitchOn() {
  const auto hostSwitch = GetService<INTxHostSwitch>(m_importer.GetHostDocument());
  // The switch can only be toggled, so its state is checked first; otherwise one already on would
  // be turned off.
  if (hostSwitch && !hostSwitch->IsOn()) hostSwitch->Toggle();
}

// Recorded positions count from the start of their story. If the story starts at 100, a range 5 to
// 8 is sent as 105 to 108. The parameter is a copy, so the stored range stays relative.
void NTxSettingsSink::SendBookmarkRange(BookmarkRange range) {
  const Position storyStart = m_importer.GetStoryRange(range.story).start;
  range.record.start += storyStart;
  range.record.end += storyStart;
  Set(setting::kGoBackRange, range.record);
}

}  // namespace inlet
