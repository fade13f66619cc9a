// The names under which documents spell the built-in styles.
#pragma once

#include "platform/host/styles.h"

namespace inlet {

/// Case is ignored. `None` for a name that no built-in style has.
BuiltinStyle GetBuiltinStyleIndex(WStrView name);

}  // namespace inlet
