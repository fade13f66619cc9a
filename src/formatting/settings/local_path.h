// The path of a file that the settings refer to. It is only text: nothing is ever opened.
#pragma once

#include "platform/os/text.h"

namespace inlet {

class NOoxmlDocumentBase;

/// The target of a relationship of the current part, without "file:///" and percent escapes.
/// Empty when there is no such relationship.
WStr GetRelationshipLocalPath(const NOoxmlDocumentBase& document, WStrView id);

}  // namespace inlet
