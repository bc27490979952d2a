#pragma once

#include "data/tables/Record.h"

namespace velmor {

/// A kind of soldier, by SoldierType.
struct SoldierInfo : Record<SoldierInfo> {
    using Record::Record;
    static const char* GetFilename() { return "SoldierInfo"; }

    std::string Name = ReadString("Name");
    int MaterialType = ReadInt("MaterialType"); // ResourceTypeInfo id
    int MaterialQuantity = ReadInt("MaterialQuantity");
    IntArray GiveMoreDamageTo = ReadArrayInt("GiveMoreDamageTo"); // pair: soldier type, extra damage
    int NeedPeasant = ReadInt("NeedPeasant");
    int Unit = ReadInt("Unit"); // soldier value that one soldier takes
    int Food = ReadInt("Food");
    int ExpRewardWhenDie = ReadInt("ExpRewardWhenDie");

    int ExtraDamageAgainst(int soldierType) const;
};

} // namespace velmor
