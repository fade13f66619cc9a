/*
 * Finds the parts of an ActiveX control by relationship id and feeds a control's XML to a handler.
 * Both lookups go through GetRelatedOfKind.
 */
#include "platform/lum/wml/objects/activex_part.h"

namespace inlet::wml {
namespace {

std::optional<lum::Part> GetRelatedOfKind(const lum::Part& part, WStrView id,
                                          std::string_view kind) {
  const lum::Relationship* relationship = part.FindRelationship(id);
  // The kind must match as well as the id: an id that leads to a picture, say, counts as not found
  // instead of being parsed as a control.
  if (!relationship || relationship->Kind() != kind) return std::nullopt;
  return part.GetTarget(*relationship);
}

}  // namespace

HRESULT ActiveXPart::Read(xml::XmlAttrDefaultHandler& handler) const {
  xml::XmlAttrBuilder builder(handler);
  return Parse(builder);
}

std::optional<lum::Part> ActiveXPart::GetActiveXBinPart(WStrView id) const {
  return GetRelatedOfKind(*this, id, kBinaryRelationship);
}

std::optional<ActiveXPart> GetActiveXPart(const WmlPart& part, WStrView id) {
  auto target = GetRelatedOfKind(part, id, ActiveXPart::kRelationship);
  if (!target) return std::nullopt;
  return ActiveXPart{std::move(*target)};
}

}  // namespace inlet::wml
