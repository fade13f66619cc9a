// The text of a list number, from the file's "%1.%2." to the host's placeholder characters.
#pragma once

#include "platform/host/numbering_revision.h"

namespace inlet {

/// "%1" to "%9" are placeholders; any other "%" is text.
LevelText ConvertLevelText(WStrView text);

/// Reads the number that a tracked change replaced. In "%1:3:0:." the placeholder is followed by
/// its number and its format.
void ParseNumberingChangeText(WStrView original, NumberingRevision& revision);

}  // namespace inlet
