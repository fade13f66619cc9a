// Decides whether an mc:Choice is taken or its fallback.
#pragma once

#include <string_view>

#include "platform/lum/wml/custom_xml/alternate_choice.h"

namespace inlet {

class NDxDocument;

/// Whether the import understands the namespaces that the current part binds to the prefixes of a
/// Requires attribute.
bool IsUnderstoodNamespacePrefix(const NDxDocument& document, std::string_view prefixes);

/// The extension in a choice, if it is of the expected kind and the choice is understood.
template <class Extension>
const Extension* FindAcceptedExtension(const NDxDocument& document,
                                       const wml::WmlAlternateChoice* choice) {
  if (!choice || !IsUnderstoodNamespacePrefix(document, choice->requiredPrefix)) return nullptr;
  return std::get_if<Extension>(&choice->value);
}

}  // namespace inlet
