// The document's protection, and the ranges that are exempt from it.
#pragma once

#include <optional>
#include <vector>

#include "host/text/tracked_range.h"
#include "platform/host/protection.h"

namespace inlet::host {

class Document;

// One editor or group for one range.
struct Permission {
  TrackedRange range;
  EditorId editor;
};

// A fresh document is unprotected: no kind, no password and all flags off. Restricted and enforced
// are separate flags, and setting one does not set the other.
struct EditingLimits {
  ProtectionKind kind = ProtectionKind::None;
  // No value means that no password hash was given.
  std::optional<PasswordHash> password;
  bool isRestricted = false;
  bool isFormattingRestricted = false;
  bool isEnforced = false;
  bool isFormattingEnforced = false;
};

class Protection final : public ComObject<INTxDocumentProtection> {
 public:
  explicit Protection(Document& document) : m_document(document) {}

  HRESULT SetImportState(ImportState state) override;
  HRESULT AddPermissionRange(TextRange range, EditorId editor) override;
  HRESULT SetKind(ProtectionKind kind) override;
  HRESULT SetPasswordHash(const PasswordHash& password) override;
  HRESULT SetRestricted(bool isOn) override;
  HRESULT SetFormattingRestricted(bool isOn) override;
  HRESULT SetEnforced(bool isOn) override;
  HRESULT SetFormattingEnforced(bool isOn) override;
  // Answers from the enforced flag, so SetFormattingRestricted alone leaves this false.
  bool IsStyleRestricted() override { return m_limits.isFormattingEnforced; }

  const EditingLimits& GetLimits() const { return m_limits; }
  ImportState GetImportState() const { return m_importState; }
  const std::vector<Permission>& GetPermissions() const { return m_permissions; }

 private:
  // Used to find stories and authors during AddPermissionRange, so it must outlive this object.
  Document& m_document;
  ImportState m_importState = ImportState::Idle;
  EditingLimits m_limits;
  // In the order of the calls; refused ranges leave no entry.
  std::vector<Permission> m_permissions;
};

}  // namespace inlet::host
