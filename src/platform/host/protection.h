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

struct INTxDocumentProtection : IUnknown {
  static constexpr GUID kIid = "{462F0651-AB3F-45C7-9D59-D5E625F09D78}"_guid;

  virtual HRESULT SetImportState(ImportState state) = 0;
  virtual HRESULT AddPermissionRange(TextRange range, EditorId editor) = 0;
  /// Whether formatting is limited to the styles that the document has and that are not locked.
  virtual bool IsStyleRestricted() = 0;
};
using INTxDocumentOptions = INTxDocumentProtection;

}  // namespace inlet
