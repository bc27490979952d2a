/*
 * Prices building work in gold, time and cash, after the player's reductions. Research lowers gold
 * and time, and headquarters, VIP and kingdom lower time further. Cash prices turn costs and
 * seconds into one sum, rounded up only at the end.
 */
#include "state/rules/castles/Construction.h"

#include "data/ids/ResearchEffect.h"
#include "data/tables/buildings/HQBuildingInfo.h"
#include "state/models/ClientModel.h"
#include "state/models/castles/CastleModel.h"
#include "state/rules/Percent.h"
#include "state/rules/castles/BonusSources.h"

#include <algorithm>

namespace velmor::DataHelper {

namespace {

constexpr float SecondsPerCash = 300;
constexpr float ResourceLot = 10000;
constexpr float CashPerResourceLot = 9;
constexpr float ItemLot = 100;
constexpr float CashPerItemLot = 5;

constexpr int FirstDisabledCastleType = 17;
constexpr int LastDisabledCastleType = 21;

int WholeCash(float cash)
{
    // A price is never below 1, even when nothing is left to pay for.
    return std::max(CeilToInt(cash), 1);
}

} // namespace

int CostGoldUpgradeBuilding(int gold, const ClientModel& client)
{
    return static_cast<int>(gold - PercentOf(gold, client.GetReserchEffect(ResearchEffect::BuildingGoldCost)));
}

int CostTimeUpgradeBuilding(int seconds, const CastleModel& castle, const ClientModel& client)
{
    // Both reductions are taken from the full time: 1000 seconds with 10 and 20 percent become
    // 700, not 720.
    return static_cast<int>(seconds - PercentOf(seconds, client.GetReserchEffect(ResearchEffect::BuildingTime)) -
                            PercentOf(seconds, HQEffectBuildTime(castle, client)));
}

int HQEffectBuildTime(const CastleModel& castle, const ClientModel& client)
{
    const auto* headquarters = castle.LevelRow<HQBuildingInfo>(BuildingType::Headquarters);
    // Without a headquarters row the VIP and kingdom shares still count.
    return (headquarters ? headquarters->ReduceBuildTime : 0) + HQBuildTimeVIPBonus(client) +
           HQBuildTimeOtherBonus(castle, client);
}

int CashToUpgradeBuilding(int costFood, int costGold, int hoacuong, int buildTime)
{
    // The server checks this price, so the order of the steps must stay.
    float cash = static_cast<float>(costGold) / ResourceLot * CashPerResourceLot;
    cash += static_cast<float>(costFood) / ResourceLot * CashPerResourceLot;
    cash += static_cast<float>(hoacuong) / ItemLot * CashPerItemLot;
    cash += static_cast<float>(buildTime) / SecondsPerCash;
    // Costs of 10000 gold, 5000 food, 20 `hoacuong` and 600 seconds add 9, 4.5, 1 and 2. The sum
    // of 16.5 becomes 17; rounding each part by itself would give 17 or more.
    return WholeCash(cash);
}

int CashToSkipUpgradeBuilding(int seconds)
{
    // Each begun 300 seconds costs 1, so 301 seconds cost 2.
    return WholeCash(static_cast<float>(seconds) / SecondsPerCash);
}

int CashToSkipDelayQuest(int seconds)
{
    return CashToSkipUpgradeBuilding(seconds);
}

int64_t FreeSkipSeconds(const ClientModel& client)
{
    constexpr int64_t SecondsPerMinute = 60;
    return client.GameModel().FreeSkipDuration() * SecondsPerMinute;
}

bool IsCastleDisabled(int castleType)
{
    // Both ends belong to the range: 17 and 21 are disabled, 16 and 22 are not.
    return castleType >= FirstDisabledCastleType && castleType <= LastDisabledCastleType;
}

} // namespace velmor::DataHelper
