/*
 * Gives callers the property bag template that is generated from the bookmark property set.
 */
#include "platform/host/properties/bookmark.h"

namespace inlet {

const NPropertyBagTemplate& GetBookmarkTemplate() { return bookmark::Properties::Template<4>(); }

}  // namespace inlet
