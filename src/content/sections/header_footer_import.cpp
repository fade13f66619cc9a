/*
 * Reads each header or footer that a section refers to into a story of its own and stores the
 * story's range in the section's bag, under the property that fits its type.
 */
#include "content/sections/header_footer_import.h"

#include "content/common_content.h"
#include "framework/dx_document.h"
#include "framework/exception.h"
#include "platform/host/properties/section.h"

namespace inlet {
namespace {

const Property<HeaderFooterRecord>& MapHeaderFooterKind(
    const wml::HeaderFooterReference& reference) {
  const bool isHeader = reference.isHeader;
  // Whatever is neither Default nor First goes into the even slot, an unknown type included.
  switch (reference.type) {
    case wml::HeaderFooterType::Default: return isHeader ? section::kHeader : section::kFooter;
    case wml::HeaderFooterType::First:
      return isHeader ? section::kFirstHeader : section::kFirstFooter;
    default: return isHeader ? section::kEvenHeader : section::kEvenFooter;
  }
}

ComPtr<INTxHostRange> ImportHeaderFooterPart(NDxDocument& document, WStrView relationshipId) {
  // Begun before the part is looked up, so that EndStory has a story to end even when there is no
  // part.
  document.BeginStory(StoryKind::HeaderFooter);
  if (const auto part = document.GetMainPart().GetHeaderFooterPart(relationshipId)) {
    NDxCommonContent callback(document);
    document.ReadStoryPart(*part, callback, NDxDocument::StoryReads::Often);
  }
  return document.EndStory();
}

}  // namespace

void ImportHeadersAndFooters(NDxDocument& document,
                             std::span<const wml::HeaderFooterReference> references,
                             lum::NPropertyBagRef& sectionBag) {
  if (!IsItemAllowedInCurrentStory(document, StoryItem::Section)) return;
  for (const wml::HeaderFooterReference& reference : references) {
    if (reference.relationshipId.empty()) {
      // The stories of the references before this one are already in the bag by then. Where no
      // section is allowed, the ids are not checked at all.
      throw tu_exception(E_FAIL, "a reference to a header or footer has no id");
    }
    const auto story = ImportHeaderFooterPart(document, reference.relationshipId);
    sectionBag.Set(MapHeaderFooterKind(reference), {story.Get()});
  }
}

}  // namespace inlet
