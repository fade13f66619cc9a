// The properties of a run of DrawingML text as a run bag of the host.
#pragma once

#include "platform/lum/dml/text_body.h"
#include "values/property_bag.h"

namespace inlet {

class NTxDocumentImporter;

/// A run without properties has no bag.
lum::NPropertyBagRef ConvertDmlRunProps(NTxDocumentImporter& importer,
                                        const dml::TextRunView& source);

/// The host's index of a typeface, or a theme font's value; none for an empty typeface or one
/// that the host refuses.
std::optional<int32_t> ConvertDmlFont(NTxDocumentImporter& importer, WStrView typeface);

/// The host's index of a typeface taken by its name alone, as a symbol needs it; none for an empty
/// typeface or one that the host refuses.
std::optional<int32_t> RegisterDmlFont(NTxDocumentImporter& importer, WStrView typeface);

}  // namespace inlet
