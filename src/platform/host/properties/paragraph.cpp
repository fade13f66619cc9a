#include "platform/host/properties/paragraph.h"

namespace inlet {

const NPropertyBagTemplate& GetDefaultParagraphTemplate() {
  return paragraph::Properties::Template<75>();
}

}  // namespace inlet
