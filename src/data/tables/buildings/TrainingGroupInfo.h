#pragma once

#include "data/tables/buildings/BuildingColumns.h"

namespace velmor {

/// A level of the training group.
struct TrainingGroupInfo : Record<TrainingGroupInfo, BuildingColumns> {
    using Record::Record;
    static const char* GetFilename() { return "TrainingGroupInfo"; }

    int BaseWorker = ReadInt("BaseWorker");             // workers per land
    int BuildTime = ReadInt("BuildTime");               // seconds, before reductions
    int IncPeasantProfit = ReadInt("IncPeasantProfit"); // percent
    int MaxSoldier = ReadInt("MaxSoldier");             // peasant capacity of the level
};

} // namespace velmor
