// Converts one level of a list into the host's record.
#pragma once

#include "platform/host/lists.h"

namespace inlet {

class NDxDocument;

namespace wml {
struct Level;
struct LevelOverride;
}  // namespace wml

NTxListLevelRecord ConvertListLevel(NDxDocument& document, const wml::Level& level);
NTxListLevelRecord ConvertLevelOverride(NDxDocument& document, const wml::LevelOverride& source);

}  // namespace inlet
