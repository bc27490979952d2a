#pragma once

#include "data/tables/buildings/BuildingColumns.h"

namespace velmor {

/// A level of the bow factory.
struct BowFactoryInfo : Record<BowFactoryInfo, BuildingColumns> {
    using Record::Record;
    static const char* GetFilename() { return "BowFactoryInfo"; }

    int BuildTime = ReadInt("BuildTime"); // seconds, before reductions
    int BowProfit = ReadInt("BowProfit"); // base bows made per hour
};

} // namespace velmor
