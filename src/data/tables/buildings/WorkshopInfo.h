#pragma once

#include "data/tables/buildings/BuildingColumns.h"

namespace velmor {

/// A level of the workshop.
struct WorkshopInfo : Record<WorkshopInfo, BuildingColumns> {
    using Record::Record;
    static const char* GetFilename() { return "WorkshopInfo"; }

    int BaseWorker = ReadInt("BaseWorker");       // workers per land
    int BuildTime = ReadInt("BuildTime");         // seconds, before reductions
    int IncGoldProfit = ReadInt("IncGoldProfit"); // percent
};

} // namespace velmor
