// How the packages that hold only a drawing find their parts: by content type, among the targets
// of the package's own relationships, whatever those are called.
#pragma once

#include "platform/lum/package/package.h"

namespace inlet::lum {

/// The first part of that content type that the package relates to, or none.
std::optional<Part> FindRootTargetOfType(Package& package, std::string_view contentType);

}  // namespace inlet::lum
