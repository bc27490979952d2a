#pragma once

#include "data/tables/buildings/BuildingColumns.h"

namespace velmor {

/// A level of the ship factory.
struct ShipFactoryInfo : Record<ShipFactoryInfo, BuildingColumns> {
    using Record::Record;
    static const char* GetFilename() { return "ShipFactoryInfo"; }

    int BuildTime = ReadInt("BuildTime");   // seconds, before reductions
    int ShipProfit = ReadInt("ShipProfit"); // base ships built per hour
};

} // namespace velmor
