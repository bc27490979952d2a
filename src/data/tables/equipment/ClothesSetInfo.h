#pragma once

#include "data/tables/Record.h"

namespace velmor {

/// The bonuses of a set at one quality.
struct ClothesSetInfo : Record<ClothesSetInfo> {
    using Record::Record;
    static const char* GetFilename() { return "ClothesSetInfo"; }

    std::string Name = ReadString("Name");
    int Quality = ReadInt("Quality");
    int Kind = ReadInt("Kind");
    int KyNang = ReadInt("KyNang");                 // skill
    int MuuLuoc = ReadInt("MuuLuoc");               // stratagem
    int KhangMuuLuoc = ReadInt("KhangMuuLuoc");     // stratagem resistance
    int ChienPhap = ReadInt("ChienPhap");           // tactic
    int KhangChienPhap = ReadInt("KhangChienPhap"); // tactic resistance
    int NeTranh = ReadInt("NeTranh");               // evasion
    int ChinhXac = ReadInt("ChinhXac");             // accuracy
    int GiapChien = ReadInt("GiapChien");           // melee damage
    int SinhLuc = ReadInt("SinhLuc");               // hit points

    static int Key(int kind, int quality) { return kind + quality * 1000; }
};

} // namespace velmor
