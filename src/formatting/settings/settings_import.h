// The first step of a read: the settings part becomes the settings of the host's document.
#pragma once

#include "platform/os/hresult.h"

namespace inlet {

class NDxDocument;

/// Fails only when the host refuses the write protection. An insert leaves the target's settings
/// as they are.
HRESULT ReadSettingsStep(NDxDocument& document);

}  // namespace inlet
