#pragma once

#include "data/tables/Record.h"

namespace velmor {

/// A battle map; its id also names the map's layout.
struct MapInfo : Record<MapInfo> {
    using Record::Record;
    static const char* GetFilename() { return "MapInfo"; }

    std::string Name = ReadString("Name");
    IntArray Terrains = ReadArrayInt("Terrains"); // TerrainInfo ids
};

} // namespace velmor
