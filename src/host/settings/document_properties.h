// The document's built-in and custom properties.
#pragma once

#include <map>

#include "host/settings/named_list.h"
#include "platform/lum/properties/document_properties.h"
#include "platform/os/com_object.h"

namespace inlet::host {

class Document;

// Built-in and custom properties are separate sets: a custom name is not compared with the
// built-in ids.
class DocumentProperties final : public ComObject<lum::INDocumentProperties> {
 public:
  // The link target is stored as it came, without a check that the target exists.
  struct Custom {
    VARIANT value;
    Bstr linkTarget;
  };

  // The document is not kept, as nothing here refers to its other parts.
  explicit DocumentProperties(Document&) {}

  HRESULT GetBuiltin(lum::AttributeId id, VARIANT& value) override;
  HRESULT SetBuiltin(lum::AttributeId id, const VARIANT& value) override;
  bool HasCustom(WStrView name) override { return m_custom.Has(name); }
  HRESULT SetCustom(WStrView name, const VARIANT& value, const Bstr& linkTarget) override;

  /// Null when the document lacks the property.
  const VARIANT* FindBuiltin(lum::AttributeId id) const;
  const NamedList<Custom>& GetCustom() const { return m_custom; }

 private:
  // Adding to a std::map leaves its other entries where they are, so pointers from FindBuiltin
  // stay valid.
  std::map<lum::AttributeId, VARIANT> m_builtin;
  NamedList<Custom> m_custom;
};

}  // namespace inlet::host
