#include "platform/host/properties/settings.h"

namespace inlet {

const NPropertyBagTemplate& GetSettingsTemplate() { return setting::Properties::Template<187>(); }

}  // namespace inlet
