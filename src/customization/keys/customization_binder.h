// Binds a customizations part's key-map entries in the host: in full, into the document's key
// table, or, by default, only as the shortcut keys of styles. It also hands over the toolbars.
#pragma once

#include "customization/keys/key_map_entries.h"
#include "platform/host/customization.h"

namespace inlet {

class NTxDocumentImporter;
struct INTxStyleSheet;
struct INTxHostStyle;

/// The number of two characters' low bytes, the first one high; -1 for fewer than two.
int32_t ParseTwoCharCode(WStrView characters);

class NTxCustomizationBinder {
 public:
  explicit NTxCustomizationBinder(NTxDocumentImporter& importer) : m_importer(importer) {}

  void ImportKeymaps(const NDxCustomizationData& data);

 private:
  void BindKeymapEntry(INTxKeyTable& table, const NDxKeyMapEntry& entry);
  void BindStyleShortcutKey(const NDxKeyMapEntry& entry);
  /// Null when the document has no such style.
  ComPtr<INTxHostStyle> FindStyleByIndex(WStrView code);
  ComPtr<INTxHostStyle> FindStyleByName(WStrView name);

  NTxDocumentImporter& m_importer;
};

}  // namespace inlet
