// The settings of the whole document.
#pragma once

#include "values/property.h"

namespace inlet {

struct INTxDocumentSettings : IUnknown {
  static constexpr GUID kIid = "{7B1D3459-647C-4E31-B968-965975674158}"_guid;

  /// Takes a property of properties/settings.h. The host adds its own reference to a block.
  virtual HRESULT SetValue(PropertyId id, PropertyValue value) = 0;
};

enum class DocumentString { AttachedTemplate = 1 };

struct INTxDocumentStrings : IUnknown {
  static constexpr GUID kIid = "{92F89B73-A378-4613-977E-4DC70AE73293}"_guid;

  virtual HRESULT SetString(DocumentString id, WStrView text) = 0;
};

/// The numbers that tell apart the times when a document was edited and saved.
struct INTxRevisionSaveIds : IUnknown {
  static constexpr GUID kIid = "{A284C77C-D3E4-4F69-8B36-FC506FEEEF4F}"_guid;

  virtual HRESULT Add(uint32_t id) = 0;
  /// That of the first time.
  virtual HRESULT SetRoot(uint32_t id) = 0;
};

/// The languages by which a theme's fonts are chosen.
struct ThemeFontLanguages {
  int32_t latin = 1033;          // English (United States)
  int32_t eastAsian = 2052;      // Simplified Chinese
  int32_t complexScript = 1024;  // none
};

}  // namespace inlet
