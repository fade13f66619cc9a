/*
 * Collects the document's protection settings and the ranges that chosen editors may still change.
 * The setters each write one field and do not look at the others, so they can come in any order.
 * Only AddPermissionRange checks its input.
 */
#include "host/settings/protection.h"

#include "host/annotations/author_list.h"
#include "host/call_gate.h"
#include "host/document.h"

namespace inlet::host {

HRESULT Protection::SetImportState(ImportState state) {
  ADMIT_CALL();
  m_importState = state;
  return S_OK;
}

HRESULT Protection::AddPermissionRange(TextRange range, EditorId editor) {
  ADMIT_CALL();
  // The story is needed to build the TrackedRange below, so a range that belongs to none cannot be
  // kept.
  Story* story = m_document.FindStory(range);
  if (!story) return RefuseCall("a permission is outside every story");
  // Both ends count as groups. Any editor outside these bounds must already be in the author list,
  // so authors have to be added before their permissions.
  const bool isGroup = editor >= editor_group::kEditors && editor <= editor_group::kEveryone;
  if (!isGroup && !m_document.Get<AuthorList>().Find(editor)) {
    return RefuseCall("there is no such editor");
  }
  // Nothing is merged: one range for two editors gives two entries.
  m_permissions.push_back({TrackedRange(*story, range), editor});
  return S_OK;
}

HRESULT Protection::SetKind(ProtectionKind kind) {
  ADMIT_CALL();
  m_limits.kind = kind;
  return S_OK;
}

HRESULT Protection::SetPasswordHash(const PasswordHash& password) {
  ADMIT_CALL();
  m_limits.password = password;
  return S_OK;
}

HRESULT Protection::SetRestricted(bool isOn) {
  ADMIT_CALL();
  m_limits.isRestricted = isOn;
  return S_OK;
}

HRESULT Protection::SetFormattingRestricted(bool isOn) {
  ADMIT_CALL();
  m_limits.isFormattingRestricted = isOn;
  return S_OK;
}

HRESULT Protection::SetEnforced(bool isOn) {
  ADMIT_CALL();
  m_limits.isEnforced = isOn;
  return S_OK;
}

HRESULT Protection::SetFormattingEnforced(bool isOn) {
  ADMIT_CALL();
  m_limits.isFormattingEnforced = isOn;
  return S_OK;
}

}  // namespace inlet::host
