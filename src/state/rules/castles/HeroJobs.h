#pragma once

#include "base/Ref.h"

#include <cstdint>

namespace velmor {
class CastleModel;
class ClientModel;
class HeroModel;
struct SoldierInfo;
} // namespace velmor

namespace velmor::DataHelper {

// What heroes can do in a castle (recruit, raise morale, explore, hand out relief) and what it costs.

// What a barracks level gives: recruits (MoBinh) and morale (LuyenBinh).
int MoBinhBase(int level);
int LuyenBinhBase(int level);
// The same with the castle's bonuses. The hero's maximum comes on top.
int64_t MoBinhSoliders(const CastleModel& castle, const ClientModel& client, float effect = 1);
int LuyenBinhNhietHuyet(const CastleModel& castle, const ClientModel& client, float effect = 1);

// 0 without a hero.
int MaxRecruitSoldiersOfHero(const Ref<HeroModel>& hero, const CastleModel& castle);
int MaxIncreaseMoraleOfHero(const Ref<HeroModel>& hero, const CastleModel& castle);
int MaxExploreLandOfHero(const Ref<HeroModel>& hero, const ClientModel& client);

// Doing the maximum takes ten turns; a maximum of 0 takes none.
int TurnToRecruitSoldiers(int64_t soldiers, int64_t maxSoldiers);
int TurnToIncreaseMorale(int morale, int maxMorale);
int TurnToExploreLand(int64_t land, int64_t maxLand);
int64_t NumRecruitSoldiersFromTurns(int turns, int64_t maxSoldiers);
int NumMoraleIncreasedFromTurn(int turns, int maxMorale);
int TurnToIncreasePopularity(int popularity);

int64_t FoodCostRecruitSoldiers(int64_t soldiers, const SoldierInfo& soldier, const ClientModel& client);
int64_t NumRecruitSoldiersFromFood(int64_t food, const SoldierInfo& soldier, const ClientModel& client);
/// For one point of popularity.
int64_t FoodCostIncreasePoppularity(const CastleModel& castle, const ClientModel& client);
/// The share of that food which the hero saves: 0 to 0.5.
float PopularityEffectCostFoodOfHero(const Ref<HeroModel>& hero);
/// For that many points, after the hero's saving.
int64_t FoodCostOfRelief(int points, const Ref<HeroModel>& hero, const CastleModel& castle, const ClientModel& client);

// A job's duration and experience after research.
int HeroWorkingTime(int seconds, const ClientModel& client);
int HeroJobExp(int exp, const ClientModel& client);

} // namespace velmor::DataHelper
