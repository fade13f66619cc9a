/*
 * Builds the template of a table row's properties, paragraph properties included.
 */
#include "platform/host/properties/table.h"

namespace inlet {

const NPropertyBagTemplate& GetDefaultTableTemplate() { return table::Properties::Template<112>(); }

}  // namespace inlet
