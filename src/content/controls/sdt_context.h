// Writes the brackets of content controls and makes the host's control between each pair.
#pragma once

#include <unordered_map>
#include <vector>

#include "content/controls/control_records.h"
#include "platform/lum/wml/controls/content_control.h"

namespace inlet {

class NTxDocumentImporter;
class NTxStoryContext;

class NTxSdtContext {
 public:
  explicit NTxSdtContext(NTxDocumentImporter& importer);

  void BeginControl(NTxStoryContext& story, wml::SdtType type, lum::NPropertyBagRef bag);
  /// Does nothing when no control is open.
  void EndControl(NTxStoryContext& story, const NTxSdtRecord& record,
                  const lum::NPropertyBagRef& bag);

  /// At the end of the import, when the host has all text and all data stores.
  void ApplyDataBindings();

  /// Points the inserted controls whose placeholder is one building block at its new name.
  void RenewKey(WStrView key, WStrView newKey);

 private:
  struct OpenControl {
    Position start;
    lum::NPropertyBagRef bag;
  };

  struct RepeatingItem {
    TextRange range;
    int32_t id;
    int32_t fileId;
    bool isShowingPlaceholder;
    WStr placeholder;
  };

  struct Binding {
    wml::SdtDataBinding mapping;
    ComPtr<INTxHostSdt> control;
  };

  void CreateHostControl(const NTxSdtRecord& record, TextRange range, int32_t id);
  void CreateRepeatingItems(INTxHostSdt& section);
  void RegisterControlKey(INTxSdtNode& node);

  NTxDocumentImporter& m_importer;
  ComPtr<INTxSdtService> m_service;  // null: content arrives without its controls
  std::vector<OpenControl> m_openControls;
  std::vector<std::vector<RepeatingItem>> m_repeatingSections;
  std::unordered_map<WStr, std::vector<ComPtr<INTxSdtKey>>> m_keys;
  std::vector<Binding> m_bindings;
};

}  // namespace inlet
