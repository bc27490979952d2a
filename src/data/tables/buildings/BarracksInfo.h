#pragma once

#include "data/tables/buildings/BuildingColumns.h"

namespace velmor {

/// A level of the barracks.
struct BarracksInfo : Record<BarracksInfo, BuildingColumns> {
    using Record::Record;
    static const char* GetFilename() { return "BarracksInfo"; }

    int BuildTime = ReadInt("BuildTime");                         // seconds, before reductions
    int SoLinhChieuMo = ReadInt("SoLinhChieuMo");                 // base number of recruits
    int NhietHuyetLuyenBinh = ReadInt("NhietHuyetLuyenBinh");     // base morale gain
    int UnlockSoldierResearch = ReadInt("UnlockSoldierResearch"); // soldier research unlocked at this level
};

} // namespace velmor
