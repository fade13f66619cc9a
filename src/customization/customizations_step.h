// The read steps that bring a document's customizations to the host: its key maps and toolbars,
// and its ribbon. Both run only when a package is opened as a document of its own.
#pragma once

namespace inlet {

class NDxDocument;

void ImportCustomizations(NDxDocument& document);
/// Also after a cancel.
void ImportRibbonCustomization(NDxDocument& document);

}  // namespace inlet
