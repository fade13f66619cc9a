// The one way by which the document's settings and its protection reach the host. What depends on
// the finished text is kept until the end of the import.
#pragma once

#include <optional>

#include "platform/host/properties/bookmark.h"
#include "platform/host/protection.h"
#include "platform/host/settings.h"

namespace inlet {

class NTxDocumentImporter;

class NTxSettingsSink {
 public:
  explicit NTxSettingsSink(NTxDocumentImporter& importer);

  /// Sends nothing once the import is cancelled.
  HRESULT SetSetting(PropertyId id, PropertyValue value);

  void TellImportKind();
  void AddPermissionRange(TextRange range, EditorId editor);

  /// Keeps the range of the last edit, whose positions count from the start of its story.
  void SetBookmarkRange(const BookmarkRecord& record, StoryKind story);
  /// Makes that range follow a character that was inserted into the main text.
  void ShiftBookmarkRange(Position inserted);

  void Finish();

 private:
  struct BookmarkRange {
    BookmarkRecord record;
    StoryKind story;
  };

  void SendBookmarkRange(BookmarkRange range);

  NTxDocumentImporter& m_importer;
  // A host may lack either service.
  ComPtr<INTxDocumentSettings> m_settings;
  ComPtr<INTxDocumentProtection> m_protection;
  std::optional<BookmarkRange> m_bookmarkRange;
};

}  // namespace inlet
