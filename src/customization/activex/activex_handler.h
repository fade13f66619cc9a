// Reads an ActiveX control's part into its control record: class, license, how it persists, and
// the persisted data itself (a stream, a copy of a compound file, or a bag of its properties).
#pragma once

#include "customization/activex/control_record.h"
#include "customization/activex/ocx_property.h"
#include "platform/lum/wml/objects/activex_part.h"

namespace inlet {

class NActiveXHandler final : public xml::XmlAttrDefaultHandler, public xml::XmlAttrCallback {
 public:
  NActiveXHandler(const wml::ActiveXPart& part, ControlRecord& record)
      : m_part(part), m_record(record) {}

  void OnAttributes(const xml::Element& root) override;
  XmlAttrCallback* OnChildElement(xml::Token token) override;
  /// Adds each ax:ocxPr to the bag of a control that persists as one.
  void OnElementBuilt(const xml::Element& element) override;

 private:
  void ConvertOcxProperties(const xml::Element& element, WStr& name,
                            NDxOcxProperty& property) const;
  void ConvertFont(const xml::Element& font, NDxOcxProperty& property) const;

  const wml::ActiveXPart& m_part;
  ControlRecord& m_record;
};

/// Any other text means a stream.
PersistenceKind LookupPersistenceKind(std::string_view keyword);

/// A copy of the data part's compound file in memory; none when the part holds none.
ComPtr<IStorage> CopyDataStorage(const wml::ActiveXPart& part, WStrView id);

}  // namespace inlet
