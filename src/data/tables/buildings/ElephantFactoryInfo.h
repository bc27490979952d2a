#pragma once

#include "data/tables/buildings/BuildingColumns.h"

namespace velmor {

/// A level of the elephant factory.
struct ElephantFactoryInfo : Record<ElephantFactoryInfo, BuildingColumns> {
    using Record::Record;
    static const char* GetFilename() { return "ElephantFactoryInfo"; }

    int BuildTime = ReadInt("BuildTime");           // seconds, before reductions
    int ElephantProfit = ReadInt("ElephantProfit"); // base elephants raised per hour
};

} // namespace velmor
