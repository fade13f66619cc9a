// The properties of the whole document.
#pragma once

#include "platform/host/properties/bookmark.h"

namespace inlet {

namespace setting {

/// Where the last edit was made.
inline constexpr Property<BookmarkRecord> kGoBackRange{0x0002003A, "goBackRange"};

using Properties = PropertySet<kGoBackRange>;

}  // namespace setting

const NPropertyBagTemplate& GetSettingsTemplate();

}  // namespace inlet
