// Points a bag at the host style that a style id of the document stands for.
#pragma once

#include "platform/host/styles.h"

namespace inlet {

class NTxDocumentImporter;

/// The paragraph style of that id, else "Normal".
void SetStyleRefOrIndex(NTxDocumentImporter& importer, WStrView styleId,
                        lum::NPropertyBagRef& paragraphBag);

/// The character style of that id, else nothing.
void SetStyleRefForCharacterStyle(NTxDocumentImporter& importer, WStrView styleId,
                                  lum::NPropertyBagRef& runBag);

/// The table style of that id, else "Normal Table".
void SetTableStyleProperty(NTxDocumentImporter& importer, WStrView styleId,
                           lum::NPropertyBagRef& rowBag);

/// Makes a built-in style the style of the bag, if the host has it.
void SetHostStyleIndex(NTxDocumentImporter& importer, BuiltinStyle index,
                       lum::NPropertyBagRef& bag);

}  // namespace inlet
