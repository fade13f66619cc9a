// Reads back the paragraph properties that a host list gives the items of one level.
#pragma once

#include "platform/host/lists.h"

namespace inlet {

/// Null without a list, for a level that it does not have, and for a level without properties.
lum::NPropertyBagRef GetListLevelBag(INTxHostList* list, int32_t level);

/// The same for the list and the level that a paragraph bag itself holds; no style is consulted.
lum::NPropertyBagRef GetOwnListLevelBag(const lum::NPropertyBagRef& paragraphBag);

}  // namespace inlet
