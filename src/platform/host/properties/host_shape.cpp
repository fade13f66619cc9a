#include "platform/host/properties/host_shape.h"

namespace inlet {

const NPropertyBagTemplate& GetHostShapeTemplate() {
  return host_shape::Properties::Template<0x36>();
}

}  // namespace inlet
