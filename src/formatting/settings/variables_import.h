// Adds a document's variables to the host's collection.
#pragma once

#include "platform/lum/wml/settings/settings.h"

namespace inlet {

class NTxDocumentImporter;

/// Skips those without a name or without a value.
void ApplyDocumentVariables(NTxDocumentImporter& importer, const wml::DocVariables& variables);

}  // namespace inlet
