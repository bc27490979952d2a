/*
 * Derives a hero's stats in layers: growth per level after rebirths, then the stat at its level,
 * then what loyalty and age leave of it. The first two layers stay in floating point and only the
 * last converts to int, so fractions of growth still add up over the levels. Finding a level from
 * experience stands apart from this chain.
 */
#include "state/rules/heroes/HeroStats.h"

#include "base/Numbers.h"
#include "data/tables/heroes/AgeInfo.h"
#include "data/tables/heroes/HeroExpInfo.h"
#include "data/tables/heroes/HeroInfo.h"
#include "state/models/heroes/HeroModel.h"

namespace velmor::DataHelper {

namespace {

constexpr int AgeBands = 4;
constexpr float GrowthPerRebirth = 0.2f;

int AfterLoyaltyAndAge(float stat, const HeroModel& hero, int64_t now)
{
    // Loyalty and the age effect are both percents, hence the division by 100 * 100: a stat of 200
    // at loyalty 90 and effect 80 gives 144. Loyalty above 100 raises the stat.
    return ToInt(stat * static_cast<float>(hero.Loyal()) * static_cast<float>(HeroAgeEffect(hero, now)) / (100 * 100));
}

} // namespace

int HeroLevelFromExp(int heroExp)
{
    int lower = 0;
    for (int level = 1; level < HeroModel::MaxLevel; ++level) {
        // The row of the level above holds this level's upper bound. Experience past the last
        // bound, or a missing row, gives MaxLevel.
        const HeroExpInfo* next = HeroExpInfo::Find(level + 1);
        if (!next)
            break;
        if (lower <= heroExp && heroExp <= next->Exp)
            return level;
        lower = next->Exp;
    }
    return HeroModel::MaxLevel;
}

int HeroAgeEffect(const HeroModel& hero, int64_t now)
{
    for (int id = 1; id <= AgeBands; ++id) {
        const AgeInfo& band = AgeInfo::Get(id);
        // An age equal to Max falls into the next band, so the bands must ascend by id. Past the
        // last one the effect is 0, which brings the level stats to 0.
        if (hero.Age(now) < band.Max)
            return band.Effect;
    }
    return 0;
}

float HeroDevStat(float devInc, int reborn)
{
    // Rebirths add up without compounding: each adds a fifth of the original growth, so five
    // double it.
    return (1 + static_cast<float>(reborn) * GrowthPerRebirth) * devInc;
}

float HeroDevStrength(const HeroModel& hero)
{
    return HeroDevStat(hero.HeroInfo().DevStr, hero.RebornCount());
}

float HeroDevIntelligence(const HeroModel& hero)
{
    return HeroDevStat(hero.HeroInfo().DevIntel, hero.RebornCount());
}

float HeroDevAgility(const HeroModel& hero)
{
    return HeroDevStat(hero.HeroInfo().DevAgi, hero.RebornCount());
}

float HeroDevSoldier(const HeroModel& hero)
{
    return HeroDevStat(hero.HeroInfo().DevSoldiers, hero.RebornCount());
}

float HeroBaseStat(float devVal, int level, int stat)
{
    // Level 1 has the bare table figure; growth counts from level 2.
    return static_cast<float>(stat) + static_cast<float>(level - 1) * devVal;
}

float HeroBaseStrength(const HeroModel& hero)
{
    return HeroBaseStat(HeroDevStrength(hero), hero.Level(), hero.HeroInfo().Strength);
}

float HeroBaseIntelligence(const HeroModel& hero)
{
    return HeroBaseStat(HeroDevIntelligence(hero), hero.Level(), hero.HeroInfo().Intelligence);
}

float HeroBaseAgility(const HeroModel& hero)
{
    return HeroBaseStat(HeroDevAgility(hero), hero.Level(), hero.HeroInfo().Agility);
}

float HeroBaseSoldiers(const HeroModel& hero)
{
    return HeroBaseStat(HeroDevSoldier(hero), hero.Level(), hero.HeroInfo().Soldiers);
}

int HeroLevelStrength(const HeroModel& hero, int64_t now)
{
    return AfterLoyaltyAndAge(HeroBaseStrength(hero), hero, now);
}

int HeroLevelIntelligence(const HeroModel& hero, int64_t now)
{
    return AfterLoyaltyAndAge(HeroBaseIntelligence(hero), hero, now);
}

int HeroLevelAgility(const HeroModel& hero, int64_t now)
{
    return AfterLoyaltyAndAge(HeroBaseAgility(hero), hero, now);
}

int HeroLevelSoldiers(const HeroModel& hero, int64_t now)
{
    return AfterLoyaltyAndAge(HeroBaseSoldiers(hero), hero, now);
}

} // namespace velmor::DataHelper
