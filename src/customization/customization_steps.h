// The seam for key maps, toolbars and the ribbon. Inlet does not import them yet: each
// step only reports the part that it leaves behind.
#pragma once

namespace inlet {

class NDxDocument;

void ImportCustomizations(NDxDocument& document);
void ImportRibbonCustomization(NDxDocument& document);

}  // namespace inlet
