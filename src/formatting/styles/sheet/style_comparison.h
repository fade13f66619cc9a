// Compares a host style with an imported definition, or with the one that the host began with.
#pragma once

#include "platform/host/styles.h"

namespace inlet {

struct INTxHostDocument;

/// Whether the style is a built-in one that still has the host's default definition.
bool IsBuiltinStyleUnchanged(INTxHostDocument& document, INTxHostStyle& style);

/// For a paragraph style.
bool DoStylePropsDiffer(INTxHostStyle& style, const lum::NPropertyBagRef& paragraphBag,
                        const lum::NPropertyBagRef& runBag);

/// For a character style.
bool DoesStyleRunBagDiffer(INTxHostStyle& style, const lum::NPropertyBagRef& runBag);

}  // namespace inlet
