// Gives a host control the properties that the file has for it.
#pragma once

#include "content/controls/control_records.h"

namespace inlet {

/// Everything but the data binding and the items of a repeating section.
void FillHostControl(INTxHostSdt& control, const NTxSdtRecord& record);

}  // namespace inlet
