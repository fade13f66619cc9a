// Imports a package's building blocks, with a second importer, into the host's glossary.
#pragma once

#include "platform/host/text.h"

namespace inlet {

class NDxDocument;

namespace wml {
struct WmlDocpart;
}

/// Does nothing when the package has no glossary. A host without one of its own gets the text at
/// the end of the main story.
void ImportGlossaryDocument(NDxDocument& document);

/// Registers text that has been written as a building block.
void ImportDocPart(NDxDocument& document, const wml::WmlDocpart& docpart, TextRange text);

}  // namespace inlet
