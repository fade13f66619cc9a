#include "platform/host/properties/host_shape.h"

namespace inlet {

const NPropertyBagTemplate& GetHostShapeTemplate() {
  constexpr size_t kIndexCount = 0x138;
  return host_shape::Properties::Template<kIndexCount>();
}

}  // namespace inlet
