// A tracked formatting change arrives as two complete bags: the new one, with the former as its
// parent. The host wants the new bag to hold only the differences, and no change where there are
// none. Each function does nothing to a bag without a parent.
#pragma once

#include "values/property_bag.h"

namespace inlet {

class NTxDocumentImporter;

void NormalizeParagraphDirectFormatting(NTxDocumentImporter& importer, lum::NPropertyBagRef& bag);

void NormalizeRunDirectFormatting(NTxDocumentImporter& importer,
                                  const lum::NPropertyBagRef& paragraphBag,
                                  lum::NPropertyBagRef& bag);

void NormalizeTableDirectFormatting(lum::NPropertyBagRef& bag);

}  // namespace inlet
