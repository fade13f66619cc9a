// The names of parts, and the many ways in which producers write them.
#pragma once

#include <string>
#include <string_view>

namespace inlet::lum {

/// The absolute name that `reference` means when it is written in the part `base`. Backslashes
/// count as slashes, percent escapes are decoded, and ".." stops at the package's root.
std::string ResolvePartName(std::string_view base, std::string_view reference);

/// The form in which equal names are identical.
std::string PartKey(std::string_view name);

/// The name of the part that holds the relationships of `name`; "/" is the package itself.
std::string RelationshipsPartName(std::string_view name);

}  // namespace inlet::lum
