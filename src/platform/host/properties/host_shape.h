// The properties that the host keeps for a shape itself, beside those of its drawing.
#pragma once

#include "values/property_bag.h"

namespace inlet {
namespace host_shape {

/// Set once the shape shows an OLE object or a control.
inline constexpr Property<Flag> kHasObject{0xE0000035, "hasObject"};

using Properties = PropertySet<kHasObject>;

}  // namespace host_shape

const NPropertyBagTemplate& GetHostShapeTemplate();

}  // namespace inlet
