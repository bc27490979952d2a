#pragma once

#include "data/tables/Record.h"

namespace velmor {

/// The terrain of a base or of a war-map tile.
struct TerrainInfo : Record<TerrainInfo> {
    using Record::Record;
    static const char* GetFilename() { return "TerrainInfo"; }

    std::string Name = ReadString("Name");
    std::string ColorCode = ReadKey("ColorCode");
    int Image = ReadInt("Image");
    int BonusSoldier = ReadInt("BonusSoldier");
    int BonusValue = ReadInt("BonusValue"); // percent
    IntArray CanDeploySoldiers = ReadArrayInt("CanDeploySoldiers");
};

} // namespace velmor
