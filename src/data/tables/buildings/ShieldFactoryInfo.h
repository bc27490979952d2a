#pragma once

#include "data/tables/buildings/BuildingColumns.h"

namespace velmor {

/// A level of the shield factory.
struct ShieldFactoryInfo : Record<ShieldFactoryInfo, BuildingColumns> {
    using Record::Record;
    static const char* GetFilename() { return "ShieldFactoryInfo"; }

    int BuildTime = ReadInt("BuildTime");       // seconds, before reductions
    int ShieldProfit = ReadInt("ShieldProfit"); // base shields made per hour
};

} // namespace velmor
