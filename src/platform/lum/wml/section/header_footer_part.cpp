/*
 * Finds the header or footer part behind a relationship id; an unknown id, another kind of
 * relationship or a missing target gives no part.
 */
#include "platform/lum/wml/main_part.h"

namespace inlet::wml {

std::optional<WmlPart> WordMainPart::GetHeaderFooterPart(WStrView relationshipId) const {
  const lum::Relationship* relationship = FindRelationship(relationshipId);
  if (!relationship || (relationship->Kind() != "header" && relationship->Kind() != "footer")) {
    return std::nullopt;
  }
  const auto part = GetTarget(*relationship);
  if (!part) return std::nullopt;
  return WmlPart{*part};
}

}  // namespace inlet::wml
