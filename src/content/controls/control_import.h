// Imports content controls and custom XML elements at each level at which they can stand.
#pragma once

#include "content/block_import.h"
#include "platform/host/content_controls.h"
#include "platform/lum/wml/content_item.h"

namespace inlet {

class NDxDocument;
class NTxPendingParagraph;

namespace wml {
struct WmlContentControl;
}

void ImportInlineSdt(NDxDocument& document, wml::WmlContentControl& control,
                     NTxPendingParagraph& paragraph);

/// A control around paragraphs and tables.
void ImportBlockSdt(NDxDocument& document, wml::WmlContentControl& control);

/// A control around rows or cells. `importItem` gets all that it holds but nested controls.
void ImportBlockSdt(NDxDocument& document, wml::WmlContentControl& control, ControlLevel level,
                    const ItemImporter& importItem);

}  // namespace inlet
