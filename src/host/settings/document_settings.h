// The settings of the whole document.
#pragma once

#include "platform/host/properties/settings.h"
#include "platform/host/settings.h"

namespace inlet::host {

class Document;

class DocumentSettings final : public ComObject<INTxDocumentSettings> {
 public:
  explicit DocumentSettings(Document&) {}

  HRESULT SetValue(PropertyId id, PropertyValue value) override;

  const lum::NPropertyBagRef& GetBag() const { return m_bag; }

 private:
  lum::NPropertyBagRef m_bag{GetSettingsTemplate()};
};

}  // namespace inlet::host
