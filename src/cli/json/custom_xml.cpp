#include "cli/json/custom_xml.h"

#include "cli/json/values.h"
#include "host/controls/custom_xml.h"
#include "host/document.h"

namespace inlet::cli {
namespace {

void WriteElement(Json& json, const host::CustomXmlElement& element) {
  const CustomXmlElementInfo& info = element.GetInfo();
  json.Member("range", element.GetRange()->Get());
  json.Member("namespace", info.namespaceUri);
  json.Member("name", info.name);
  json.Member("placeholder", info.placeholder);
  json.Objects("attributes", info.attributes, [&](const auto& attribute) {
    json.Member("name", attribute.name);
    json.Member("value", attribute.value);
  });
}

}  // namespace

void WriteCustomXml(Json& json, const host::Document& document) {
  const auto& service = document.Get<host::CustomXmlService>();
  json.Object("customXml", [&] {
    json.Objects("parts", service.GetParts(), [&](const auto& part) {
      json.Member("itemId", part.itemId);
      json.Member("size", part.content.size());
    });
    json.Array("elements", [&] {
      for (const auto& element : service.GetElements()) {
        if (element->GetRange()) json.Object([&] { WriteElement(json, *element); });
      }
    });
    json.Objects("schemas", service.GetSchemas(), [&](const auto& schema) {
      json.Member("namespace", schema.first);
      json.Member("name", schema.second);
    });
  });
}

}  // namespace inlet::cli
