/*
 * Hands a role its recruiting stock and takes heroes into service, leaving them with attributes
 * worked out.
 */
#include "sandbox/world/RecruitWorld.h"

#include "data/ids/ItemId.h"
#include "data/lookups/Calendar.h"
#include "data/tables/heroes/HeroInfo.h"
#include "sandbox/world/Progress.h"

namespace velmor::sandbox {

namespace {

} // namespace

void OpenRecruiting(Role& role)
{
    role.Items[ItemId::FreeNormalTicket] = 1;
    role.Items[ItemId::FreeSpecialTicket] = 1;
    role.Items[ItemId::NormalTicket] = 12;
    role.Items[ItemId::SpecialTicket] = 3;
    role.Items[ItemId::SummonTicket] = 150;
    role.Summons = {};
}

Hero& JoinHero(Role& role, int heroId)
{
    const HeroInfo& info = HeroInfo::Get(heroId);
    // A hero who returns starts afresh. The birth year must be set before RefreshHeroes, which
    // needs the age; the reference stays valid, as map entries do not move.
    Hero& hero = role.Heroes[heroId];
    hero = {};
    hero.BirthYear = DataHelper::findCurYear(role.SettledAt) - info.Age;
    RefreshHeroes(role);
    return hero;
}

} // namespace velmor::sandbox
