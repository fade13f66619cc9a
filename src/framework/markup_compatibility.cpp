/*
 * Decides whether a Requires prefix list can be honoured, by resolving each prefix against the
 * part being read and testing the namespace it is bound to.
 */
#include "framework/markup_compatibility.h"

#include "framework/dx_document.h"
#include "platform/lum/wml/custom_xml/custom_data.h"
#include "platform/lum/xml/alternate_content.h"

namespace inlet {
namespace {

constexpr std::string_view kCustomDataPrefix = "orvCustomData";

}  // namespace

bool IsUnderstoodNamespacePrefix(const NDxDocument& document, std::string_view prefixes) {
  const lum::Part* part = document.GetCurrentPart();
  return part && xml::MeetsRequirement(prefixes, [&](std::string_view prefix) {
           const std::string_view uri = part->GetNameSpaceUri(prefix);
           if (uri.empty()) return false;
           if (xml::IsUnderstoodNamespace(uri)) return true;
           // The bound URI is the shorter side here, so a leading piece of the namespace passes
           // too. An empty URI would also match, which the earlier return rules out.
           return document.IsOwnProduct() && prefix == kCustomDataPrefix &&
                  wml::kCustomDataNamespace.starts_with(uri);
         });
}

}  // namespace inlet
