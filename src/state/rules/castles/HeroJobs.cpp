/*
 * Computes the yield, duration and food cost of the jobs a hero can do in a castle. The barracks
 * row, the hero's stats and the castle's popularity give a maximum per job. Callers pass that
 * maximum to the turn conversions, which turn amounts into turns and back on one shared scale.
 * Food costs and job times are then reduced by research or by the hero's intelligence. Nothing is
 * stored between calls.
 */
#include "state/rules/castles/HeroJobs.h"

#include "data/ids/ResearchEffect.h"
#include "data/tables/battle/SoldierInfo.h"
#include "data/tables/buildings/BarracksInfo.h"
#include "state/models/ClientModel.h"
#include "state/models/battle/BattleModel.h"
#include "state/models/castles/CastleModel.h"
#include "state/rules/Percent.h"
#include "state/rules/castles/Production.h"
#include "state/rules/castles/StaffBonuses.h"

#include <algorithm>

namespace velmor::DataHelper {

namespace {

constexpr int TurnsForMaximum = 10;
constexpr int StrengthPerPercent = 5;
constexpr float ExtraFoodPerSoldierLevel = 0.3f;
constexpr float PeoplePerReliefFood = 5;
constexpr int IntelligencePerSavedPercent = 6;
constexpr int MaxSavedPercent = 50;

// The research percent as a fraction. Callers use 1 - factor for savings and factor + 1 for gains.
float ResearchFactor(const ClientModel& client, ResearchEffect effect)
{
    return PercentFactor(client.GetReserchEffect(effect));
}

/// All zeros for a castle without one.
const BarracksInfo& BarracksOf(const CastleModel& castle)
{
    // Static because a reference to it is returned; a plain local would dangle.
    static const BarracksInfo none;
    const auto* barracks = castle.LevelRow<BarracksInfo>(BuildingType::Barracks);
    return barracks ? *barracks : none;
}

// Every five points of strength give one percent of the barracks figure, and popularity then
// scales the result. Strength 127 gives 25 percent, so a base of 1000 becomes 250, and popularity
// 80 leaves 200.
int HeroMaximum(const Ref<HeroModel>& hero, const CastleModel& castle, int barracksBase)
{
    if (!hero)
        return 0;
    const int percent = FloorToInt(Ratio(hero->Strength(), StrengthPerPercent));
    const int amount = FloorToInt(PercentFactor(percent) * static_cast<float>(barracksBase));
    return static_cast<int>(PercentOf(amount, castle.Popularity()));
}

// Rounds up, so a turn begun counts in full: 250 of a maximum of 1000 takes 3 turns. Amounts above
// the maximum are not capped and take more than ten.
int TurnsFor(int64_t amount, int64_t maximum)
{
    return maximum == 0 ? 0 : CeilToInt(static_cast<float>(amount) * TurnsForMaximum / static_cast<float>(maximum));
}

// The reverse of TurnsFor, rounded down: 3 turns of a maximum of 1000 give 300.
int64_t AmountFor(int turns, int64_t maximum)
{
    return ToLong(std::floor(static_cast<float>(turns * maximum) / TurnsForMaximum));
}

// Level 1 pays the plain cost and each further level adds 30 percent of it: at level 3 a soldier
// with Food 10 costs 16.
float FoodPerSoldier(const SoldierInfo& soldier, const ClientModel& client)
{
    const int level = client.BattleData().SoldierLevel()[soldier.id];
    return (1 + static_cast<float>(level - 1) * ExtraFoodPerSoldierLevel) * static_cast<float>(soldier.Food);
}

} // namespace

int MoBinhBase(int level)
{
    const BarracksInfo* barracks = BarracksInfo::Find(level);
    return barracks ? barracks->SoLinhChieuMo : 0;
}

int LuyenBinhBase(int level)
{
    const BarracksInfo* barracks = BarracksInfo::Find(level);
    return barracks ? barracks->NhietHuyetLuyenBinh : 0;
}

int64_t MoBinhSoliders(const CastleModel& castle, const ClientModel& client, float effect)
{
    const int64_t total = WithBonuses(BarracksOf(castle).SoLinhChieuMo,
                                      {ResourceTongTranBonus(castle, client), MoBinhDoUyBonus(castle, client)});
    return ScaleByPopularity(total, castle, effect);
}

int LuyenBinhNhietHuyet(const CastleModel& castle, const ClientModel& client, float effect)
{
    const int64_t total = WithBonuses(BarracksOf(castle).NhietHuyetLuyenBinh,
                                      {ResourceTongTranBonus(castle, client), LuyenBinhDoUyBonus(castle, client)});
    return static_cast<int>(ScaleByPopularity(total, castle, effect));
}

// Starts from the bare barracks figure; the governor's and officer's bonuses do not enter.
int MaxRecruitSoldiersOfHero(const Ref<HeroModel>& hero, const CastleModel& castle)
{
    return HeroMaximum(hero, castle, BarracksOf(castle).SoLinhChieuMo);
}

int MaxIncreaseMoraleOfHero(const Ref<HeroModel>& hero, const CastleModel& castle)
{
    return HeroMaximum(hero, castle, BarracksOf(castle).NhietHuyetLuyenBinh);
}

// Neither barracks nor popularity matter here. Intelligence 80 with 25 percent research gives 100.
int MaxExploreLandOfHero(const Ref<HeroModel>& hero, const ClientModel& client)
{
    if (!hero)
        return 0;
    return ToInt((ResearchFactor(client, ResearchEffect::ExploredLand) + 1) * static_cast<float>(hero->Intelligence()));
}

int TurnToRecruitSoldiers(int64_t soldiers, int64_t maxSoldiers)
{
    return TurnsFor(soldiers, maxSoldiers);
}

int TurnToIncreaseMorale(int morale, int maxMorale)
{
    return TurnsFor(morale, maxMorale);
}

int TurnToExploreLand(int64_t land, int64_t maxLand)
{
    return TurnsFor(land, maxLand);
}

int64_t NumRecruitSoldiersFromTurns(int turns, int64_t maxSoldiers)
{
    return AmountFor(turns, maxSoldiers);
}

int NumMoraleIncreasedFromTurn(int turns, int maxMorale)
{
    return static_cast<int>(AmountFor(turns, maxMorale));
}

// One turn per point, without the ten-turn scale.
int TurnToIncreasePopularity(int popularity)
{
    return popularity;
}

int64_t FoodCostRecruitSoldiers(int64_t soldiers, const SoldierInfo& soldier, const ClientModel& client)
{
    const float food = FoodPerSoldier(soldier, client) * static_cast<float>(soldiers);
    return ToLong(std::floor((1 - ResearchFactor(client, ResearchEffect::RecruitFoodCost)) * food));
}

// Inverts FoodCostRecruitSoldiers: at 16 food a soldier and 25 percent research each costs 12, so
// 1200 food recruits 100. A cost of 0 returns 0 to avoid dividing by zero.
int64_t NumRecruitSoldiersFromFood(int64_t food, const SoldierInfo& soldier, const ClientModel& client)
{
    const float each = (1 - ResearchFactor(client, ResearchEffect::RecruitFoodCost)) * FoodPerSoldier(soldier, client);
    return each == 0 ? 0 : ToLong(std::floor(static_cast<float>(food) / each));
}

// Uses the population at the current server time, so the cost moves with it. 1001 people cost 201
// food.
int64_t FoodCostIncreasePoppularity(const CastleModel& castle, const ClientModel& client)
{
    return ToLong(std::ceil(static_cast<float>(castle.RealPop(client.ServerNow(), client)) / PeoplePerReliefFood));
}

// Integer division drops the remainder: intelligence 100 saves 16 percent. The cap is reached at
// 300.
float PopularityEffectCostFoodOfHero(const Ref<HeroModel>& hero)
{
    return hero ? PercentFactor(std::min(hero->Intelligence() / IntelligencePerSavedPercent, MaxSavedPercent)) : 0;
}

// Rounds the price of one point before multiplying, so several points cost exactly that many times
// one. With 1000 people and intelligence 150, a point costs 150 and four cost 600.
int64_t FoodCostOfRelief(int points, const Ref<HeroModel>& hero, const CastleModel& castle, const ClientModel& client)
{
    const float share = 1 - PopularityEffectCostFoodOfHero(hero);
    return ToLong(share * static_cast<float>(FoodCostIncreasePoppularity(castle, client))) * points;
}

// Rounds up, while HeroJobExp rounds down: with 25 percent research, 90 seconds become 68 and 90
// experience becomes 112.
int HeroWorkingTime(int seconds, const ClientModel& client)
{
    return CeilToInt((1 - ResearchFactor(client, ResearchEffect::JobTime)) * static_cast<float>(seconds));
}

int HeroJobExp(int exp, const ClientModel& client)
{
    return FloorToInt((ResearchFactor(client, ResearchEffect::JobExperience) + 1) * static_cast<float>(exp));
}

} // namespace velmor::DataHelper
