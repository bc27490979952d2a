#pragma once

#include "data/tables/Record.h"

namespace velmor {

/// A kind of equipment, which is also a set.
struct ClothesKindInfo : Record<ClothesKindInfo> {
    using Record::Record;
    static const char* GetFilename() { return "ClothesKindInfo"; }

    std::string Name = ReadString("Name");
    IntArray Set = ReadArrayInt("Set"); // ClothesInfo ids
    IntArray SealBonusPercent = ReadArrayInt("SealBonusPercent");
};

} // namespace velmor
