// Makes the host's font records.
#pragma once

#include <optional>

#include "platform/host/fonts.h"

namespace inlet {

namespace wml {
struct Font;
}

/// The record of a font of which only the name is known. A name that does not fit is cut.
NTxHostFontRecord MakeFontRecord(WStrView name);

/// None for a font without a name, and for one whose names do not fit.
std::optional<NTxHostFontRecord> ConvertFont(const wml::Font& font);

}  // namespace inlet
