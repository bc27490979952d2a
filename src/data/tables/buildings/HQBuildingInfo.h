#pragma once

#include "data/tables/Record.h"

namespace velmor {

/// A level of the headquarters.
struct HQBuildingInfo : Record<HQBuildingInfo> {
    using Record::Record;
    static const char* GetFilename() { return "HQBuildingInfo"; }

    std::string Name = ReadString("Name");
    int Level = ReadInt("Level");
    int NeedWarlordLv = ReadInt("NeedWarlordLv");     // player level needed
    int ReduceBuildTime = ReadInt("ReduceBuildTime"); // percent
    int CostHoaCuong = ReadInt("CostHoaCuong");
    int CostGold = ReadInt("CostGold");
    int CostFood = ReadInt("CostFood");
    int BuildTime = ReadInt("BuildTime"); // seconds, before reductions
};

} // namespace velmor
