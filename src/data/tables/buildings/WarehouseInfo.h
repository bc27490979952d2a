#pragma once

#include "data/tables/buildings/BuildingColumns.h"

namespace velmor {

/// A level of the warehouse.
struct WarehouseInfo : Record<WarehouseInfo, BuildingColumns> {
    using Record::Record;
    static const char* GetFilename() { return "WarehouseInfo"; }

    int BuildTime = ReadInt("BuildTime"); // seconds, before reductions
    int Capacity = ReadInt("Capacity");   // base storage capacity
    int Safe = ReadInt("Safe");           // amount safe from plunder
};

} // namespace velmor
