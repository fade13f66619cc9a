// The settings of the whole document. One that no import has set has the template's default.
#pragma once

#include <optional>

#include "platform/host/properties/settings.h"
#include "platform/host/settings.h"

namespace inlet::host {

class Document;

class DocumentSettings final : public ComObject<INTxDocumentSettings, INTxDocumentStrings> {
 public:
  explicit DocumentSettings(Document&) {}

  HRESULT SetValue(PropertyId id, PropertyValue value) override;
  HRESULT SetString(DocumentString id, WStrView text) override;

  const lum::NPropertyBagRef& GetBag() const { return m_bag; }
  const std::optional<WStr>& GetAttachedTemplate() const { return m_attachedTemplate; }
  ThemeFontLanguages& GetThemeFontLanguages() { return m_themeFontLanguages; }

 private:
  lum::NPropertyBagRef m_bag{GetSettingsTemplate()};
  std::optional<WStr> m_attachedTemplate;
  ThemeFontLanguages m_themeFontLanguages;
};

}  // namespace inlet::host
