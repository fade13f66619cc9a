/*
 * Tells whether a custom XML store is the product's own and reads it: the properties part compares
 * its schema references with kCustomDataNamespace, and the data part hands the children of its
 * root to WmlCustomData::Add.
 */
#include "platform/lum/wml/custom_xml/custom_xml_part.h"

#include "platform/lum/wml/custom_xml/custom_data.h"
#include "platform/lum/xml/element.h"

namespace inlet::wml {

using enum xml::Token;

HRESULT CustomXmlPropsPart::Read(CustomXmlProps& properties) const {
  return ReadTree([&](const xml::Element& root) {
    properties.itemId = root.String(ds_itemID).value_or(WStr());
    const xml::Element* schemas = root.Child(ds_schemaRefs);
    if (!schemas) return;
    for (const xml::Element& schema : *schemas) {
      if (schema.Value(ds_uri) == kCustomDataNamespace) properties.isOrvCustomPart = true;
    }
  });
}

HRESULT CustomXmlPart::Read(WmlCustomData& data) const {
  return ReadChildren([&](const xml::Element& entry) { data.Add(entry); });
}

}  // namespace inlet::wml
