#pragma once

#include "data/tables/buildings/BuildingColumns.h"

namespace velmor {

/// A level of the horse factory.
struct HorseFactoryInfo : Record<HorseFactoryInfo, BuildingColumns> {
    using Record::Record;
    static const char* GetFilename() { return "HorseFactoryInfo"; }

    int BuildTime = ReadInt("BuildTime");     // seconds, before reductions
    int HorseProfit = ReadInt("HorseProfit"); // base horses raised per hour
};

} // namespace velmor
