#pragma once

#include "data/tables/buildings/BuildingColumns.h"

namespace velmor {

/// A level of the academy.
struct LapInfo : Record<LapInfo, BuildingColumns> {
    using Record::Record;
    static const char* GetFilename() { return "LapInfo"; }

    int BuildTime = ReadInt("BuildTime");                   // seconds, before reductions
    int ReduceResearchTime = ReadInt("ReduceResearchTime"); // percent
};

} // namespace velmor
