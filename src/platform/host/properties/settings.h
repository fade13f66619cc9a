// The properties of the whole document.
#pragma once

#include "platform/host/properties/bookmark.h"

namespace inlet {

namespace setting {

/// Where the last edit was made.
inline constexpr Property<BookmarkRecord> kGoBackRange{0x0002003A, "goBackRange"};
inline constexpr Property<int32_t> kCompatibilityVersion{0xE0020043, "compatibilityVersion", 12};

using Properties = PropertySet<kGoBackRange, kCompatibilityVersion>;

}  // namespace setting

const NPropertyBagTemplate& GetSettingsTemplate();

}  // namespace inlet
