// The one way by which the document's settings and its protection reach the host. What depends on
// the finished text is kept until the end of the import.
#pragma once

#include <optional>

#include "formatting/settings/protection_record.h"
#include "platform/host/automation.h"
#include "platform/host/properties/bookmark.h"
#include "platform/host/properties/section.h"
#include "platform/host/protection.h"
#include "platform/host/settings.h"

namespace inlet {

class NTxDocumentImporter;

class NTxSettingsSink {
 public:
  explicit NTxSettingsSink(NTxDocumentImporter& importer);

  /// Sends nothing once the import is cancelled.
  HRESULT SetSetting(PropertyId id, PropertyValue value);
  HRESULT SetSetting(PropertyId id, const ComPtr<lum::RefCountedBlock>& block) {
    return SetSetting(id, reinterpret_cast<PropertyValue>(block.Get()));
  }

  template <class T>
  void Set(const Property<T>& property, PropertyInput<T> value) {
    SetSetting(property.id, PropertyCodec<T>::Encode(value));
  }
  template <class T>
  void SetIfPresent(const Property<T>& property, const std::optional<T>& value) {
    if (value) Set(property, *value);
  }

  /// For what a file says once and the host keeps in each section.
  template <class T>
  void SetInEverySection(const Property<T>& property, PropertyInput<T> value) {
    m_sectionSettings.Set(property, value);
  }
  const lum::NPropertyBagRef& GetSectionSettings() const { return m_sectionSettings; }

  void SetDocumentString(DocumentString id, WStrView text);
  /// Takes a revision save id.
  void PutSettingNumber(uint32_t number, bool isRoot);
  void AddDocumentVariable(WStrView name, WStrView value);
  void UpdateFieldsAtFinish() { m_updatesFields = true; }

  void TellImportKind();
  void SetProtectionRecord(NTxProtectionRecord record) { m_protectionRecord = std::move(record); }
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

  void SendProtection();
  void SendBookmarkRange(BookmarkRange range);
  void TurnHostSwitchOn();

  NTxDocumentImporter& m_importer;
  // A host may lack any service.
  ComPtr<INTxDocumentSettings> m_settings;
  ComPtr<INTxDocumentProtection> m_protection;
  ComPtr<INTxDocumentStrings> m_strings;
  ComPtr<INTxRevisionSaveIds> m_saveIds;
  ComPtr<INTxAutoVariables> m_variables;

  lum::NPropertyBagRef m_sectionSettings{GetDefaultSectionTemplate()};
  NTxProtectionRecord m_protectionRecord;
  bool m_updatesFields = false;
  std::optional<BookmarkRange> m_bookmarkRange;
};

}  // namespace inlet
