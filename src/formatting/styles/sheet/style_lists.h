// Links paragraph styles to the list levels that they number with, and works out their tab stops.
#pragma once

#include "formatting/styles/sheet/style_build.h"

namespace inlet {

/// The bases must be set. Only the styles that the build wrote are changed, but each style that has
/// tab stops gets a holder.
void LinkStyleLists(StyleBuild& build, StyleTabHolders& holders);

}  // namespace inlet
