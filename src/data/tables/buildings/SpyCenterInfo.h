#pragma once

#include "data/tables/buildings/BuildingColumns.h"

namespace velmor {

/// A level of the spy center.
struct SpyCenterInfo : Record<SpyCenterInfo, BuildingColumns> {
    using Record::Record;
    static const char* GetFilename() { return "SpyCenterInfo"; }

    int BuildTime = ReadInt("BuildTime");     // seconds, before reductions
    int DiemThamBao = ReadInt("DiemThamBao"); // spy points the building gives at this level
};

} // namespace velmor
