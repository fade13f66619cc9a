// Decides whether an mc:Choice is taken or its fallback.
#pragma once

#include <string_view>

namespace inlet {

class NDxDocument;

/// Whether the import understands the namespace that the current part binds to a prefix.
bool IsUnderstoodNamespacePrefix(const NDxDocument& document, std::string_view prefix);

}  // namespace inlet
