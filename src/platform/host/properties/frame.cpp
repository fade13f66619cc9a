/*
 * Gives callers the property bag template that is generated from the frame property set.
 */
#include "platform/host/properties/frame.h"

namespace inlet {

const NPropertyBagTemplate& GetDefaultFrameTemplate() { return frame::Properties::Template<11>(); }

}  // namespace inlet
