// The font families that the system has. The application names them, so that an import does not
// depend on the machine that it runs on.
#pragma once

#include <optional>
#include <vector>

#include "platform/os/text.h"

namespace inlet::lum {

/// Replaces the list, which starts empty.
void SetSystemFontFamilies(std::vector<WStr> families);

/// The system's family of that name, in any case.
std::optional<WStr> NFT_GetSysFamily(WStrView name);

}  // namespace inlet::lum
