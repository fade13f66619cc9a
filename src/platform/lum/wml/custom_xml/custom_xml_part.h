// A data store of the document, and the part that says which store it is.
#pragma once

#include "platform/lum/package/part.h"

namespace inlet::wml {

class WmlCustomData;

struct CustomXmlProps {
  WStr itemId;
  /// The store is the product's custom-data part.
  bool isOrvCustomPart = false;
};

struct CustomXmlPropsPart : lum::Part {
  static constexpr std::string_view kRelationship = "customXmlProps";

  HRESULT Read(CustomXmlProps& properties) const;
};

struct CustomXmlPart : lum::Part {
  static constexpr std::string_view kRelationship = "customXml";

  std::optional<CustomXmlPropsPart> GetCustomXmlPropsPart() const {
    return FindRelated<CustomXmlPropsPart>();
  }

  /// Adds what a custom-data part holds to `data`.
  HRESULT Read(WmlCustomData& data) const;
};

}  // namespace inlet::wml
