// The host's end of the conversation about an import. It belongs to the document, and keeps what
// the plug-in hands it.
#pragma once

#include <map>

#include "platform/host/import.h"
#include "platform/os/variant.h"

namespace inlet::host {

class Document;

class ImportSite final : public ComObject<INTxImportSite> {
 public:
  explicit ImportSite(Document&) {}

  HRESULT GetProperty(SiteProperty id, int32_t subId, VARIANT& value) override;

  /// Null when neither side has set the property.
  const VARIANT* Find(SiteProperty id, int32_t subId) const;
  void Set(SiteProperty id, int32_t subId, VARIANT value);

 private:
  std::map<std::pair<SiteProperty, int32_t>, VARIANT> m_properties;
};

}  // namespace inlet::host
