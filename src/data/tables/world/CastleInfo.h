#pragma once

#include "data/tables/Record.h"

namespace velmor {

/// A castle of the world map, by castle id.
struct CastleInfo : Record<CastleInfo> {
    using Record::Record;
    static const char* GetFilename() { return "CastleInfo"; }

    std::string Name = ReadString("Name");
    float Difficulty = ReadFloat("Difficulty"); // shown as stars, rounded up
    int Type = ReadInt("Type");                 // slot on the home map, from 1
    int MaxLand = ReadInt("MaxLand");
    IntArray LandDetail = ReadArrayInt("LandDetail");
    IntArray Neighbor = ReadArrayInt("Neighbor");
    IntArray Buildings = ReadArrayInt("Buildings");
    int Background = ReadInt("Background");
    int SpecialResource = ReadInt("SpecialResource"); // 0 for none
    int PhiNhieu = ReadInt("PhiNhieu");
    int KhoangVat = ReadInt("KhoangVat");
    int PhonHoa = ReadInt("PhonHoa");
    IntArray CampForces = ReadArrayInt("CampForces"); // PveForceInfo ids
    int CampSoldierLv = ReadInt("CampSoldierLv");
    int CampNPC = ReadInt("CampNPC"); // HeroInfo id
    int NumBases = ReadInt("NumBases");
    int NPCPower = ReadInt("NPCPower");
};

} // namespace velmor
