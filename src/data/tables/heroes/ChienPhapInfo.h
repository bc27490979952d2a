#pragma once

#include "data/tables/Record.h"

namespace velmor {

/// A tactic or stratagem.
struct ChienPhapInfo : Record<ChienPhapInfo> {
    using Record::Record;
    static const char* GetFilename() { return "ChienPhapInfo"; }

    std::string Name = ReadString("Name");
    float DmgFactor = ReadFloat("DmgFactor");
    int Difficult = ReadInt("Difficult"); // CPDifficultInfo id
    int Type = ReadInt("Type");           // 1 a tactic, otherwise a stratagem
    std::string Description = ReadString("Description");
    std::string PassiveEffectDesc = ReadString("PassiveEffectDesc");
    std::string ActiveEffectDesc = ReadString("ActiveEffectDesc");
    std::string Effect = ReadString("Effect");               // a format text
    std::string EffectSpecial = ReadString("EffectSpecial"); // a format text
    int EffectTarget = ReadInt("EffectTarget");              // 1 actor, 2 its side, 3 target, 4 its side
    std::string HeroText1 = ReadString("HeroText1");
    std::string HeroText2 = ReadString("HeroText2");
};

} // namespace velmor
