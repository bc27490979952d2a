#pragma once

#include "data/tables/buildings/BuildingColumns.h"

namespace velmor {

/// A level of the house.
struct PresidentInfo : Record<PresidentInfo, BuildingColumns> {
    using Record::Record;
    static const char* GetFilename() { return "PresidentInfo"; }

    int BuildTime = ReadInt("BuildTime");       // seconds, before reductions
    int IncPopProfit = ReadInt("IncPopProfit"); // percent
    float MaxPopBase = ReadFloat("MaxPopBase"); // population capacity per land of the house
    int MaxPopBonus = ReadInt("MaxPopBonus");   // capacity added once
};

} // namespace velmor
