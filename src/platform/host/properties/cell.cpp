/*
 * Gives callers the property bag template that is generated from the cell property set.
 */
#include "platform/host/properties/cell.h"

namespace inlet {

const NPropertyBagTemplate& GetDefaultCellTemplate() { return cell::Properties::Template<26>(); }

}  // namespace inlet
