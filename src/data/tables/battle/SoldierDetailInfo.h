#pragma once

#include "data/tables/Record.h"

namespace velmor {

/// One level of one kind of soldier.
struct SoldierDetailInfo : Record<SoldierDetailInfo> {
    using Record::Record;
    static const char* GetFilename() { return "SoldierDetailInfo"; }

    std::string Name = ReadString("Name");
    int Level = ReadInt("Level");
    int Type = ReadInt("Type"); // SoldierInfo id
    int Dmg = ReadInt("Dmg");
    int HP = ReadInt("HP");

    /// Null when the type has no such level.
    static const SoldierDetailInfo* FindLevel(int soldierType, int level);
};

} // namespace velmor
