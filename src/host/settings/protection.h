// The document's protection, and the ranges that are exempt from it.
#pragma once

#include "host/text/tracked_range.h"
#include "platform/host/protection.h"

namespace inlet::host {

class Document;

struct Permission {
  TrackedRange range;
  EditorId editor;
};

class Protection final : public ComObject<INTxDocumentProtection> {
 public:
  explicit Protection(Document& document) : m_document(document) {}

  HRESULT SetImportState(ImportState state) override;
  HRESULT AddPermissionRange(TextRange range, EditorId editor) override;
  bool IsStyleRestricted() override { return m_isStyleRestricted; }

  /// What a user does to limit formatting to the unlocked styles that the document has.
  void RestrictStyles() { m_isStyleRestricted = true; }

  ImportState GetImportState() const { return m_importState; }
  const std::vector<Permission>& GetPermissions() const { return m_permissions; }

 private:
  Document& m_document;
  ImportState m_importState = ImportState::Idle;
  bool m_isStyleRestricted = false;
  std::vector<Permission> m_permissions;
};

}  // namespace inlet::host
