/*
 * Turns two rows of the level table, the present level's and the next one's, into one plain value
 * that a dialog can show without further lookups.
 */
#include "features/home/buildings/UpgradeOffer.h"

#include "data/tables/buildings/BuildingLevel.h"
#include "state/models/ClientModel.h"
#include "state/models/castles/CastleModel.h"
#include "state/rules/castles/Construction.h"

namespace velmor {

UpgradeOffer UpgradeOffer::For(const CastleModel& castle, BuildingType type, const ClientModel& client)
{
    const int level = castle.LevelOf(type);
    const BuildingLevel next = BuildingLevel::Get(type, level + 1);
    // Gold and time are reduced first, because the price in cash is worked out from the reduced
    // figures. Food and HoaCuong enter it as the table has them.
    const int gold = DataHelper::CostGoldUpgradeBuilding(next.CostGold, client);
    const int seconds = DataHelper::CostTimeUpgradeBuilding(next.BuildTime, castle, client);
    // Other buildings are held back by the headquarters' level; the headquarters is measured
    // against the player's level instead.
    const bool isHeadquarters = type == BuildingType::Headquarters;
    return {.Type = type,
            .Level = level,
            .CurrentEffect = BuildingLevel::Get(type, level).Effect,
            .NextEffect = next.Effect,
            .CostGold = gold,
            .CostFood = next.CostFood,
            .HoaCuong = next.CostHoaCuong,
            .BuildTime = seconds,
            .Cash = DataHelper::CashToUpgradeBuilding(next.CostFood, gold, next.CostHoaCuong, seconds),
            .HqLevel = isHeadquarters ? client.GameModel().Level() : castle.LevelOf(BuildingType::Headquarters),
            .RequireHqLevel = isHeadquarters ? next.NeedWarlordLv : next.HQLevel};
}

} // namespace velmor
