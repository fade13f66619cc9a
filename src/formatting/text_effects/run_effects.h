// The text effects of a run, for a host document that is new enough to have them.
#pragma once

#include "values/property_bag.h"

namespace inlet {

class NTxDocumentImporter;

namespace wml {
struct RunPr;
}

/// `bag` must hold the other properties of `source` already, and no more: the run's colour becomes
/// its fill, and when inserting, its plain outline, shadow, emboss and imprint become effects.
void ConvertRunEffects(NTxDocumentImporter& importer, const wml::RunPr& source,
                       lum::NPropertyBagRef& bag);

}  // namespace inlet
