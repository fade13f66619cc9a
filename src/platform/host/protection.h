// What the host lets whom change in a protected document.
#pragma once

#include "platform/host/text.h"

namespace inlet {

/// Who may edit a range: a person's index in the list of authors, or one of the groups below.
using EditorId = int32_t;

namespace editor_group {
inline constexpr EditorId kEveryone = -1;
inline constexpr EditorId kAdministrators = -2;
inline constexpr EditorId kContributors = -3;
inline constexpr EditorId kOwners = -4;
inline constexpr EditorId kEditors = -5;
}  // namespace editor_group

enum class ImportState { Idle = 0, Opening = 1, Inserting = 2 };

/// The changes that stay allowed.
enum class ProtectionKind { None = 0, ReadOnly = 1, Comments = 2, TrackedChanges = 4, Forms = 5 };

struct PasswordHash {
  WStr salt;  // in Base64, as is the hash
  WStr hash;
  WStr algorithm;
  uint32_t spinCount = 0;
};

/// The plug-in's check of the password for writing. It lives as long as the host holds it.
struct INCryptHashVerifier : IUnknown {
  static constexpr GUID kIid = "{C2F3B225-0E63-427E-A757-172F3A7C3FBF}"_guid;

  virtual bool Verify(const char16_t* password) = 0;
};

struct INTxDocumentProtection : IUnknown {
  static constexpr GUID kIid = "{462F0651-AB3F-45C7-9D59-D5E625F09D78}"_guid;

  virtual HRESULT SetImportState(ImportState state) = 0;
  virtual HRESULT AddPermissionRange(TextRange range, EditorId editor) = 0;

  virtual HRESULT SetKind(ProtectionKind kind) = 0;
  virtual HRESULT SetPasswordHash(const PasswordHash& password) = 0;
  virtual HRESULT SetRestricted(bool isOn) = 0;
  virtual HRESULT SetFormattingRestricted(bool isOn) = 0;
  virtual HRESULT SetEnforced(bool isOn) = 0;
  virtual HRESULT SetFormattingEnforced(bool isOn) = 0;
  /// Whether formatting is limited to the styles that the document has and that are not locked.
  virtual bool IsStyleRestricted() = 0;
};
using INTxDocumentOptions = INTxDocumentProtection;

}  // namespace inlet
