// Sends the description of a mail merge to the host.
#pragma once

namespace inlet {

class NOoxmlDocumentBase;

namespace wml {
struct WmlMailMerge;
}

/// The settings part must be the current part.
void ApplyMailMerge(NOoxmlDocumentBase& document, const wml::WmlMailMerge& merge);

}  // namespace inlet
