// Turns the names that a file gives galleries, types and behaviours into the host's numbers.
#pragma once

#include "platform/host/glossary.h"

namespace inlet {

namespace wml {
struct WmlDocpart;
}

NTxDocPartInfo MakeDocPartInfo(const wml::WmlDocpart& docpart);

/// The gallery that a content control names as the user sees it; 0 for an unknown one.
int32_t GalleryFromDisplayName(WStrView name);

}  // namespace inlet
