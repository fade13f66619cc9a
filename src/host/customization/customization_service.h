// What a document keeps of its customizations: key bindings, custom toolbars and the ribbon.
#pragma once

#include <memory>
#include <set>

#include "host/customization/key_table.h"
#include "platform/host/customization.h"

namespace inlet::host {

/// The ribbon's markup and images, as bytes; the host does not read them here.
struct Ribbon {
  struct Image {
    WStr id;
    std::shared_ptr<const Bytes> content;
  };

  uint32_t which = 0;
  Bytes content;
  std::vector<Image> images;  // in the order in which they came
};

class CustomizationService final : public ComObject<INTxCustomizationHost> {
 public:
  CustomizationService() : m_keyTable(MakeCom<KeyTable>()) {}

  HRESULT SetToolbars(const toolbar::CtbWrapper& toolbars) override;
  HRESULT GetKeyTable(uint32_t which, ComPtr<INTxKeyTable>& table) override;

  // What the host document receives.
  HRESULT SetRibbon(IStream& content, uint32_t which);
  HRESULT AddRibbonImage(WStrView relationshipId, IStream& content);

  const KeyTable& GetKeyTable() const { return *m_keyTable; }
  const toolbar::CtbWrapper* GetToolbars() const { return m_toolbars.get(); }
  const Ribbon* GetRibbon() const { return m_ribbon.get(); }

 private:
  struct SameBytes {
    bool operator()(const std::shared_ptr<const Bytes>& a,
                    const std::shared_ptr<const Bytes>& b) const {
      return *a < *b;
    }
  };

  ComPtr<KeyTable> m_keyTable;
  std::unique_ptr<toolbar::CtbWrapper> m_toolbars;
  std::unique_ptr<Ribbon> m_ribbon;
  /// Equal images are kept once, however many ids name them.
  std::set<std::shared_ptr<const Bytes>, SameBytes> m_imageContents;
};

}  // namespace inlet::host
