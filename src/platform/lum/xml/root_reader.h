// Reads only the root element of a part, for readers that need no more than its name and
// attributes.
#pragma once

#include <functional>

#include "platform/os/hresult.h"

namespace inlet::lum {
class Part;
}

namespace inlet::xml {

class Element;

/// Hands over the root element with its attributes but without its children, which are skipped.
/// Nothing is handed over when the part is damaged.
HRESULT ReadRootElement(const lum::Part& part, const std::function<void(const Element&)>& reader);

}  // namespace inlet::xml
