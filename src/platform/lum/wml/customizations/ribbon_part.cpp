/*
 * Finds the ribbon customization from the package's root part by its full relationship type, newer
 * or older, and resolves the images of that part by relationship id.
 */
#include "platform/lum/wml/customizations/ribbon_part.h"

namespace inlet::wml {
namespace {

// Both end in the same word, so only the whole type tells them apart.
constexpr std::string_view kRibbonType =
    "http://schemas.microsoft.com/office/2007/relationships/ui/extensibility";
constexpr std::string_view kOlderRibbonType =
    "http://schemas.microsoft.com/office/2006/relationships/ui/extensibility";
constexpr std::string_view kImageKind = "image";

std::optional<CustomRibbonUiPart> FindByType(const lum::Part& root, std::string_view type) {
  for (const lum::Relationship& relationship : root.GetRelationships()) {
    if (relationship.type != type) continue;
    // A relationship whose target cannot be had does not end the search; the next one of the same
    // type is tried.
    if (auto part = root.GetTarget(relationship)) return CustomRibbonUiPart{std::move(*part)};
  }
  return std::nullopt;
}

}  // namespace

std::optional<lum::Part> CustomRibbonUiPart::GetImgPart(WStrView relationshipId) const {
  const lum::Relationship* relationship = FindRelationship(relationshipId);
  // An id that exists but is of another kind, such as a hyperlink, counts as not found.
  if (!relationship || relationship->Kind() != kImageKind) return std::nullopt;
  return GetTarget(*relationship);
}

std::optional<CustomRibbonUiPart> FindRibbonUiPart(const lum::Part& root) {
  return FindByType(root, kRibbonType);
}

std::optional<CustomRibbonUiPart> FindRibbonUiPartFallback(const lum::Part& root) {
  return FindByType(root, kOlderRibbonType);
}

}  // namespace inlet::wml
