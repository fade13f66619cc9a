// Finds the parts of a story's fields that a reader does not see.
#pragma once

#include <vector>

#include "platform/host/text.h"

namespace inlet::host {
class Story;
}

namespace inlet::cli {

/// A code runs from a field's begin to its separator or, without one, to its end; a begin that has
/// neither hides nothing. The base text of a phonetic guide stands inside a code, yet is seen.
/// The ranges are in the order of their starts, and may lie within each other.
std::vector<TextRange> FindFieldCodes(const host::Story& story);

}  // namespace inlet::cli
