// Queues the two special characters that enclose a content control or a custom XML element.
#pragma once

#include "content/controls/control_records.h"

namespace inlet {

class NDxDocument;
class NTxPendingParagraph;

namespace wml {
struct WmlContentControl;
}

void BeginSdtRunList(NDxDocument& document, const wml::WmlContentControl& control,
                     NTxPendingParagraph& paragraph);

void EndSdtRunList(NDxDocument& document, const wml::WmlContentControl& control,
                   NTxPendingParagraph& paragraph, ControlLevel level, ControlSerial serial);

}  // namespace inlet
