// The two protections of a document: the password for writing to it, and the limits on editing.
#pragma once

#include "platform/lum/wml/settings/protection.h"
#include "platform/os/hresult.h"

namespace inlet {

class NTxDocumentImporter;
class NTxSettingsSink;

/// Hands the site a verifier for the password, which outlives the import. Fails when the site
/// refuses it: the document must not open unprotected.
HRESULT ApplyWriteProtection(NTxDocumentImporter& importer, const wml::WmlWriteProtInfo& source);

/// The sink keeps the limits until the text is written.
void ApplyDocumentProtection(NTxSettingsSink& sink, const wml::WmlDocProtInfo& source);

}  // namespace inlet
