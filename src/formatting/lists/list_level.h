// Converts one level of a list into the host's record.
#pragma once

#include "platform/host/lists.h"

namespace inlet {

class BagPool;
class NDxDocument;
class PictureBullets;

namespace wml {
struct Level;
struct LevelOverride;
}  // namespace wml

/// Lists repeat the looks of their levels, so the record's bags are those of `looks`.
NTxListLevelRecord ConvertListLevel(NDxDocument& document, const wml::Level& level,
                                    PictureBullets& bullets, BagPool& looks);
NTxListLevelRecord ConvertLevelOverride(NDxDocument& document, const wml::LevelOverride& source,
                                        PictureBullets& bullets, BagPool& looks);

}  // namespace inlet
