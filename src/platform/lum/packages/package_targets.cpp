#include "platform/lum/packages/package_targets.h"

namespace inlet::lum {

std::optional<Part> FindRootTargetOfType(Package& package, std::string_view contentType) {
  const Part root = package.GetRoot();
  for (const Relationship& relationship : root.GetRelationships()) {
    auto target = root.GetTarget(relationship);
    // Media types do not depend on case.
    if (target && ToLowerAscii(target->GetContentType()) == contentType) return target;
  }
  return std::nullopt;
}

}  // namespace inlet::lum
