// The ribbon customization: a part at the package's root, and the images that it relates. Its
// markup is the host's to read.
#pragma once

#include "platform/lum/package/part.h"

namespace inlet::wml {

struct CustomRibbonUiPart : lum::Part {
  /// None unless the id is of an internal image relationship whose target exists.
  std::optional<lum::Part> GetImgPart(WStrView relationshipId) const;
};

/// Of the package that `root` is the root of. A package may carry the ribbon in both forms; a
/// reader that knows both takes the newer one first.
std::optional<CustomRibbonUiPart> FindRibbonUiPart(const lum::Part& root);
/// The older form.
std::optional<CustomRibbonUiPart> FindRibbonUiPartFallback(const lum::Part& root);

}  // namespace inlet::wml
