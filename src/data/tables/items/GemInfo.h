/*
 * Loads one gem row: the inherited constructors set up the Record base first, then each field's
 * initializer reads the column named in its string, in declaration order. Renaming a field leaves
 * its column unchanged; editing the string makes it ask for another one.
 */
#pragma once

#include "data/tables/Record.h"

namespace velmor {

/// A gem.
struct GemInfo : Record<GemInfo> {
    using Record::Record;
    static const char* GetFilename() { return "GemInfo"; }

    std::string Name = ReadString("Name");
    int Type = ReadInt("Type");
    int Lv = ReadInt("Lv");
    int UpgradeTo = ReadInt("UpgradeTo"); // 0 at the highest level
    int GiapChien = ReadInt("GiapChien"); // melee damage
    int Heal = ReadInt("Heal");
    int ChienPhap = ReadInt("ChienPhap"); // tactic
    int MuuLuoc = ReadInt("MuuLuoc");     // stratagem
    int NeTranh = ReadInt("NeTranh");     // evasion
    int ChinhXac = ReadInt("ChinhXac");   // accuracy
    int DefChienPhap = ReadInt("DefChienPhap");
    int DefMuuLuoc = ReadInt("DefMuuLuoc");
    int NeedGold = ReadInt("NeedGold");
    int NeedMaterial = ReadInt("NeedMaterial");
};

} // namespace velmor
