/*
 * Sorts the package's data stores by a flag in their properties. ReadCustomXmlStep registers the
 * unflagged ones with the host, and NTxCustomDataReader gathers the flagged ones in one object.
 * ApplyCustomSectionProperties takes its records from there one after another, so the calls must
 * follow the order of the records.
 */
#include "content/custom_xml/custom_xml_parts.h"

#include "framework/dx_document.h"
#include "platform/host/custom_xml.h"
#include "platform/host/properties/section.h"
#include "platform/lum/wml/custom_xml/custom_xml_part.h"

namespace inlet {
namespace {

constexpr WStrView kCustomTextDirection = u"V_L2R_D2U_T";

std::vector<wml::CustomXmlPart> GetCustomXmlParts(const NDxDocument& document) {
  std::vector<wml::CustomXmlPart> parts;
  // The empty list makes both callers do nothing.
  if (!document.HasMainPart()) return parts;  // no package is being read
  for (lum::Part& part :
       document.GetMainPart().GetRelatedParts(wml::CustomXmlPart::kRelationship)) {
    parts.push_back({std::move(part)});
  }
  return parts;
}

/// None when the store has no sound properties part.
std::optional<wml::CustomXmlProps> ReadProperties(const wml::CustomXmlPart& store) {
  const auto part = store.GetCustomXmlPropsPart();
  wml::CustomXmlProps properties;
  if (!part || Failed(part->Read(properties))) return std::nullopt;
  return properties;
}

void RegisterCustomXmlPartFromPackage(NDxDocument& document, const wml::CustomXmlPart& store) {
  const auto properties = ReadProperties(store);
  // A store without readable properties is skipped too, as it has no item id to be registered
  // under.
  if (!properties || properties->isOrvCustomPart) return;
  const auto service = GetService<INTxCustomXmlService>(document.GetHostDocument());
  Bytes content;
  if (!service || Failed(store.ReadBytes(content))) return;
  service->AddPart(properties->itemId, std::move(content));
}

}  // namespace

void ReadCustomXmlStep(NDxDocument& document) {
  if (!document.GetImportMode().IsOpenMode()) return;
  const std::vector<wml::CustomXmlPart> stores = GetCustomXmlParts(document);
  for (auto store = stores.rbegin(); store != stores.rend(); ++store) {
    RegisterCustomXmlPartFromPackage(document, *store);
  }
}

NTxCustomDataReader::NTxCustomDataReader(NDxDocument& document, bool isEnabled) {
  if (!isEnabled) return;
  for (const wml::CustomXmlPart& store : GetCustomXmlParts(document)) {
    if (document.IsCancelled()) return;
    const auto properties = ReadProperties(store);
    // The first flagged store creates the object and later ones are read into the same one. With
    // no such store it stays unset, and GetData returns null.
    if (properties && properties->isOrvCustomPart) store.Read(m_data ? *m_data : m_data.emplace());
  }
}

void ApplyCustomSectionProperties(NDxDocument& document, lum::NPropertyBagRef& bag) {
  wml::WmlCustomData* data = document.GetCustomDataReader().GetData();
  const wml::CustomSectPr* custom = data ? data->NextCustomSectPr() : nullptr;
  if (!custom) return;

  if (const auto& numbers = custom->numbers) {
    // The first number is 0 unless the record gives it: an absent first and a second of 5 result
    // in 0 and 5.
    bag.Set(section::kCustomNumbers.front(), 0);
    for (size_t i = 0; i < numbers->size(); ++i) {
      bag.SetIfPresent(section::kCustomNumbers[i], (*numbers)[i]);
    }
  }
  bag.SetIfPresent(section::kCustomText, custom->text);
  // Case does not matter here, and a different value leaves the bag's text direction as it was.
  if (custom->textDirection && EqualsIgnoringCase(*custom->textDirection, kCustomTextDirection)) {
    bag.Set(section::kTextDirection, section::TextDirection::Custom);
  }
}

}  // namespace inlet
