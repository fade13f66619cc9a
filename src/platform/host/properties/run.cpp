#include "platform/host/properties/run.h"

namespace inlet {

const NPropertyBagTemplate& GetDefaultRunTemplate() { return run::Properties::Template<83>(); }

}  // namespace inlet
