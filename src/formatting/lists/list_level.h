// Converts one level of a list into the host's record.
#pragma once

#include "platform/host/lists.h"

namespace inlet {

class LevelLooks;
class NDxDocument;
class PictureBullets;

namespace wml {
struct Level;
struct LevelOverride;
}  // namespace wml

NTxListLevelRecord ConvertListLevel(NDxDocument& document, const wml::Level& level,
                                    PictureBullets& bullets, LevelLooks& looks);
NTxListLevelRecord ConvertLevelOverride(NDxDocument& document, const wml::LevelOverride& source,
                                        PictureBullets& bullets, LevelLooks& looks);

}  // namespace inlet
