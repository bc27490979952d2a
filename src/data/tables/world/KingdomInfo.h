#pragma once

#include "data/tables/Record.h"

namespace velmor {

/// A kingdom that a player can join, by kingdom id.
struct KingdomInfo : Record<KingdomInfo> {
    using Record::Record;
    static const char* GetFilename() { return "KingdomInfo"; }

    std::string Name = ReadString("Name");
    std::string Intro = ReadString("Intro");
    std::string BonusDescription = ReadString("BonusDescription");
    int Capital = ReadInt("Capital"); // CastleInfo id
    int Leader = ReadInt("Leader");   // HeroInfo id
    int Map = ReadInt("Map");         // MapInfo id
    IntArray ThuocTuong = ReadArrayInt("ThuocTuong");
    IntArray ExcludeHeroes = ReadArrayInt("ExcludeHeroes");
    IntArray TutorRecruit = ReadArrayInt("TutorRecruit");
    IntArray BonusIds = ReadArrayInt("BonusIds");
    IntArray BonusValues = ReadArrayInt("BonusValues");   // parallel to BonusIds
    IntArray SoldierBonus = ReadArrayInt("SoldierBonus"); // pair: soldier type, damage bonus
    int TutorCastle = ReadInt("TutorCastle");
    int TutorCastle2 = ReadInt("TutorCastle2");

    /// The sum of every entry with this bonus id.
    int Bonus(int bonusId) const;
    int DamageBonusOf(int soldierType) const;
};

} // namespace velmor
