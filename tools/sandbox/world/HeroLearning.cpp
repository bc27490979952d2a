/*
 * Works out what a hero has learned: his stored arrays where he has them, else the defaults of his
 * table row. The array methods only read, so a hero may stay empty until `LearningHero` writes the
 * defaults into him for a change. The training items are plain counts set on the role.
 */
#include "sandbox/world/HeroLearning.h"

#include "data/ids/ItemId.h"
#include "data/tables/heroes/HeroInfo.h"

namespace velmor::sandbox {
namespace {

constexpr int TacticianKind = 1;
constexpr int Slots = 3;

} // namespace

std::vector<int> SkillArray(const Hero& hero, int heroId)
{
    // Empty means not yet written out, not that the hero lacks a skill.
    if (!hero.KyNang.empty())
        return hero.KyNang;
    return {HeroInfo::Get(heroId).Skill, 0, 1, 1};
}

std::vector<int> TacticsArray(const Hero& hero, int heroId, bool stratagems)
{
    const std::vector<int>& learned = stratagems ? hero.MuuLuoc : hero.ChienPhap;
    if (!learned.empty())
        return learned;
    const HeroInfo& info = HeroInfo::Get(heroId);
    std::vector<int> slots(Slots);
    // The comparison gives the hero's one default to exactly one of the two arrays; the other
    // keeps three zeros.
    if ((info.Kind == TacticianKind) != stratagems)
        slots[0] = info.ChienPhap;
    return slots;
}

Hero& LearningHero(Role& role, int heroId)
{
    Hero& hero = role.GetHero(heroId);
    hero.KyNang = SkillArray(hero, heroId);
    hero.ChienPhap = TacticsArray(hero, heroId, false);
    hero.MuuLuoc = TacticsArray(hero, heroId, true);
    return hero;
}

void GiveHeroTraining(Role& role)
{
    for (const int itemId : {ItemId::NormalTicket, ItemId::SpecialTicket})
        role.Items[itemId] = 5;
    for (int itemId = ItemId::HeroExpSmall; itemId <= ItemId::SummonTicket; ++itemId)
        role.Items[itemId] = 6;
    // Must follow the loop, which has just set this item to 6.
    role.Items[ItemId::HeroExpSmall] = 1250;
    // Some books of each kind, and some of those none of the heroes has.
    for (const int itemId : {26, 27, 29, 33, 38, 40, 41, 47})
        role.Items[itemId] = 2;
    role.Items[ItemId::FirstTacticBook + 1] = 1250;
}

} // namespace velmor::sandbox
