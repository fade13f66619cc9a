// Finds the form controls that a module's source declares, each in a line such as
//     Attribute VB_Control = "CommandButton1, 0, 0, MSForms, CommandButton"
// which gives the control's name and its index. Nothing else of the source is read.
#pragma once

#include <map>

#include "platform/os/text.h"

namespace inlet {

/// Control name to index.
using ControlIndexMap = std::map<WStr, int32_t>;

/// A later line of the same name overwrites the index. An index that is no number is 0. The text
/// ends at its first NUL.
void ParseVbControlAttributes(WStrView text, ControlIndexMap& indexes);

}  // namespace inlet
