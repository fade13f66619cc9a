// Makes an imported style look as it did in its document although the host kept its own version of
// the style's base: the style itself takes the properties in which the two bases differ.
#pragma once

#include "formatting/styles/sheet/style_build.h"

namespace inlet {

/// The build's maps of bases must be free of loops.
void FlattenImportedStyles(StyleBuild& build);

}  // namespace inlet
