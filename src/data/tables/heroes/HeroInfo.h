#pragma once

#include "data/tables/Record.h"

namespace velmor {

/// A hero's base values, by hero id.
struct HeroInfo : Record<HeroInfo> {
    using Record::Record;
    static const char* GetFilename() { return "HeroInfo"; }

    std::string Name = ReadString("Name");
    int Rare = ReadInt("Rare");
    int Kingdom = ReadInt("Kingdom"); // KingdomInfo id
    int unique = ReadInt("unique");
    int Kind = ReadInt("Kind"); // 1 uses tactics, any other stratagems
    int Strength = ReadInt("Strength");
    int Intelligence = ReadInt("Intelligence");
    int Agility = ReadInt("Agility");
    int Soldiers = ReadInt("Soldiers");
    int Story = ReadInt("Story");     // HeroStoryInfo id
    int LienHop = ReadInt("LienHop"); // 0 for none
    int LienKet = ReadInt("LienKet"); // 0 for none
    int Loyal = ReadInt("Loyal");
    int Age = ReadInt("Age");
    float DevStr = ReadFloat("DevStr"); // growth per level
    float DevIntel = ReadFloat("DevIntel");
    float DevAgi = ReadFloat("DevAgi");
    float DevSoldiers = ReadFloat("DevSoldiers");
    int Skill = ReadInt("Skill");           // SkillOfHeroInfo id
    int ChienPhap = ReadInt("ChienPhap");   // ChienPhapInfo id
    int EffLienHop = ReadInt("EffLienHop"); // AttibuteInfo id
    int EffLienHopValue = ReadInt("EffLienHopValue");
    int EffLienKet = ReadInt("EffLienKet"); // AttibuteInfo id
    int EffLienKetValue = ReadInt("EffLienKetValue");
};

} // namespace velmor
