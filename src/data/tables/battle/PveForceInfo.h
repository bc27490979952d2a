#pragma once

#include "data/tables/Record.h"

namespace velmor {

/// A computer-controlled force.
struct PveForceInfo : Record<PveForceInfo> {
    using Record::Record;
    static const char* GetFilename() { return "PveForceInfo"; }

    std::string Name = ReadString("Name");
    int Map = ReadInt("Map"); // MapInfo id
    IntArray Troops = ReadArrayInt("Troops");
};

} // namespace velmor
