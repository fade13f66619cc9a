// Ties the host styles of a build together: bases, next styles and paragraph-character pairs.
#pragma once

#include "formatting/styles/sheet/style_build.h"

namespace inlet {

/// Sets the bases of the styles of one type. No loop is left, neither in the build's map of ids
/// nor in the host.
void ResolveStyleLinks(StyleBuild& build, StyleType type);

void ResolveNextStyles(StyleBuild& build);

/// Does nothing unless both styles are given.
void LinkParagraphAndCharacterStyle(INTxHostStyle* paragraphStyle, INTxHostStyle* characterStyle,
                                    bool isPlainOpen);

}  // namespace inlet
