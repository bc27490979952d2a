#pragma once

#include <cstdint>

namespace velmor {
class HeroModel;
} // namespace velmor

namespace velmor::DataHelper {

/// Experience that is exactly a level's threshold still belongs to the level below.
int HeroLevelFromExp(int heroExp);
/// The percent of its stats that a hero has at its age; `now` is the server's time.
int HeroAgeEffect(const HeroModel& hero, int64_t now);

// Growth per level, after rebirths.
float HeroDevStat(float devInc, int reborn);
float HeroDevStrength(const HeroModel& hero);
float HeroDevIntelligence(const HeroModel& hero);
float HeroDevAgility(const HeroModel& hero);
float HeroDevSoldier(const HeroModel& hero);

// The stat at the hero's level.
float HeroBaseStat(float devVal, int level, int stat);
float HeroBaseStrength(const HeroModel& hero);
float HeroBaseIntelligence(const HeroModel& hero);
float HeroBaseAgility(const HeroModel& hero);
float HeroBaseSoldiers(const HeroModel& hero);

// The same after loyalty and age: what screens show beside the server's attribute.
int HeroLevelStrength(const HeroModel& hero, int64_t now);
int HeroLevelIntelligence(const HeroModel& hero, int64_t now);
int HeroLevelAgility(const HeroModel& hero, int64_t now);
int HeroLevelSoldiers(const HeroModel& hero, int64_t now);

} // namespace velmor::DataHelper
