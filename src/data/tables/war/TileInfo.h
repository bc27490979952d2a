/*
 * Builds a war map tile from its row during construction. Terrain and Type hold only the ids of
 * rows in other tables, so users must look those rows up there; Npc is the one column read as a
 * list.
 */
#pragma once

#include "data/tables/Record.h"

namespace velmor {

/// A tile of the war map.
struct TileInfo : Record<TileInfo> {
    using Record::Record;
    static const char* GetFilename() { return "TileInfo"; }

    std::string Name = ReadString("Name");
    int Terrain = ReadInt("Terrain"); // TerrainInfo id
    int Type = ReadInt("Type");       // TileTypeInfo id
    int CanOccupy = ReadInt("CanOccupy");
    int Delay = ReadInt("Delay");
    int Profit = ReadInt("Profit");
    int BonusHpA = ReadInt("BonusHpA");
    int BonusHpB = ReadInt("BonusHpB");
    int Level = ReadInt("Level");
    int Strong = ReadInt("Strong");
    int NumOfForces = ReadInt("NumOfForces");
    int Map = ReadInt("Map");
    IntArray Npc = ReadArrayInt("Npc");
    int Kind = ReadInt("Kind");
};

} // namespace velmor
