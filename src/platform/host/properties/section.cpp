#include "platform/host/properties/section.h"

namespace inlet {

const NPropertyBagTemplate& GetDefaultSectionTemplate() {
  return section::Properties::Template<82>();
}

}  // namespace inlet
