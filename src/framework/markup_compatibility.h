// Decides whether an mc:Choice is taken or its fallback.
#pragma once

#include <string_view>

namespace inlet {

class NDxDocument;

/// Whether the import understands the namespaces that the current part binds to the prefixes of a
/// Requires attribute.
bool IsUnderstoodNamespacePrefix(const NDxDocument& document, std::string_view prefixes);

}  // namespace inlet
