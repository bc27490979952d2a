#pragma once

#include "data/tables/Record.h"

namespace velmor {

/// One level of one cell of the research tree.
struct ResearchInfo : Record<ResearchInfo> {
    using Record::Record;
    static const char* GetFilename() { return "ResearchInfo"; }

    std::string Name = ReadString("Name");
    int Level = ReadInt("Level");
    int Type = ReadInt("Type"); // ResearchTypeInfo id
    int NeedGold = ReadInt("NeedGold");
    int NeedFood = ReadInt("NeedFood");
    int Seconds = ReadInt("Seconds");
    IntArray RequireBuildings = ReadArrayInt("RequireBuildings");
    IntArray RequireBuildingLevels = ReadArrayInt("RequireBuildingLevels"); // parallel to RequireBuildings
    int RequireOtherResearch = ReadInt("RequireOtherResearch");             // 0 for none
    IntArray Effect = ReadArrayInt("Effect");                               // a ResearchEffect, then its parameters
    int Description = ReadInt("Description");                               // a client text number
};

} // namespace velmor
