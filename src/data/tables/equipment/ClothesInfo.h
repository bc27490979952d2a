#pragma once

#include "data/tables/Record.h"

namespace velmor {

/// A piece of equipment or a seal.
struct ClothesInfo : Record<ClothesInfo> {
    using Record::Record;
    static const char* GetFilename() { return "ClothesInfo"; }

    std::string Name = ReadString("Name");
    int Type = ReadInt("Type"); // an EquipmentType
    int Strength = ReadInt("Strength");
    int Agility = ReadInt("Agility");
    int Intelligence = ReadInt("Intelligence");
    int Soldiers = ReadInt("Soldiers");
    int Kind = ReadInt("Kind"); // ClothesKindInfo id
    IntArray SetBonusPercent = ReadArrayInt("SetBonusPercent");
};

} // namespace velmor
