// Makes a template that inserted content depends on known to the target document.
#pragma once

#include "platform/os/text.h"

namespace inlet {

struct INTxHostDocument;

/// One that the application has attaches itself; of any other the document only keeps the name.
void AttachTemplate(INTxHostDocument& document, WStrView name);

}  // namespace inlet
