// Writes what marks up a document's text: content controls, custom XML and equations.
#pragma once

#include "cli/json/json.h"

namespace inlet::cli {

void WriteContentControls(Json& json, const host::Document& document);
void WriteCustomXml(Json& json, const host::Document& document);
void WriteEquations(Json& json, const host::Document& document);
/// The document's own building blocks, and its glossary, which is a whole document again.
void WriteGlossary(Json& json, const host::Document& document);

}  // namespace inlet::cli
