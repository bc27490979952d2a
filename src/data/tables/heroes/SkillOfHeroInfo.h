#pragma once

#include "data/tables/Record.h"

namespace velmor {

/// A hero skill.
struct SkillOfHeroInfo : Record<SkillOfHeroInfo> {
    using Record::Record;
    static const char* GetFilename() { return "SkillOfHeroInfo"; }

    std::string Name = ReadString("Name");
    float Stats = ReadFloat("Stats");               // effect per skill level
    int Kind = ReadInt("Kind");                     // 1 goes with tactics, any other with stratagems
    int BonusChienPhap = ReadInt("BonusChienPhap"); // ChienPhapInfo id
    std::string Description = ReadString("Description");
    std::string EffectDescription = ReadString("EffectDescription"); // a format text
    int EffectType = ReadInt("EffectType");                          // how the value is worded
};

} // namespace velmor
