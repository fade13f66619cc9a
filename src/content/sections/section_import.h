// Brings a document's sections to the host: as a break after a paragraph, or as the last section.
#pragma once

#include "platform/lum/wml/properties/paragraph_pr.h"

namespace inlet {

class NDxDocument;

/// Whether a section break takes the place of the mark of a paragraph with these properties.
bool EndsSection(NDxDocument& document, const wml::ParagraphPr* source);

/// Ends the section, once the text of a paragraph for which `EndsSection` holds is written.
void ImportSectionBreak(NDxDocument& document,
                        const std::shared_ptr<const wml::ParagraphPr>& source);

void ImportFinalSection(NDxDocument& document, const wml::SectPr& source);

/// For a body that describes no final section. A pasted one keeps the host's.
void WriteDefaultSection(NDxDocument& document);

}  // namespace inlet
