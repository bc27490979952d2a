#pragma once

#include "data/tables/buildings/BuildingColumns.h"

namespace velmor {

/// A level of the farm.
struct FarmInfo : Record<FarmInfo, BuildingColumns> {
    using Record::Record;
    static const char* GetFilename() { return "FarmInfo"; }

    int BaseWorker = ReadInt("BaseWorker");       // workers per land
    int BuildTime = ReadInt("BuildTime");         // seconds, before reductions
    int IncFoodProfit = ReadInt("IncFoodProfit"); // percent
};

} // namespace velmor
