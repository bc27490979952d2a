/*
 * Answers the castle requests for upgrades, staff posts, workers and waiting people. Each handler
 * reads its numbers by key from the Call, checks them with Require and then changes the live role,
 * while the client's formulas run on call.Client(), the role as it arrived. The code after a
 * Require relies on it not returning when its condition fails.
 */
#include "data/ids/ItemId.h"
#include "data/tables/buildings/BuildingLevel.h"
#include "data/tables/heroes/FuncInfo.h"
#include "sandbox/handlers/Call.h"
#include "sandbox/world/Progress.h"
#include "sandbox/world/Quests.h"
#include "sandbox/world/Treasury.h"
#include "state/models/ClientModel.h"
#include "state/models/castles/CastleModel.h"
#include "state/rules/castles/Construction.h"
#include "state/rules/castles/Production.h"

namespace velmor::sandbox {

namespace {

void UpgradeBuilding(Call& call)
{
    const int castleId = call.Int(0), type = call.Int(1), level = call.Int(2), cash = call.Int(3);
    Building& building = call.Role.GetBuilding(castleId, type);
    const CastleModel& castle = *call.Client().GetCastle(castleId);
    const std::optional<BuildingLevel> next = BuildingLevel::Find(type, level);
    Require(building.UpgradeEndsAt == 0, "This building is already being upgraded.");
    // An unknown type or level leaves `next` empty, so it is tested before the lines below read
    // it. Levels rise singly: a building at level 4 accepts only 5.
    Require(next && level == building.Level + 1, "This building cannot reach that level.");
    Require(castle.CastleLevel() >= next->HQLevel, "Upgrade the castle's hall first.");
    Require(call.Role.Level >= next->NeedWarlordLv, "Your title is too low.");

    const int gold = DataHelper::CostGoldUpgradeBuilding(next->CostGold, call.Client());
    const int seconds = DataHelper::CostTimeUpgradeBuilding(next->BuildTime, castle, call.Client());
    if (cash > 0) {
        // The cash price covers food, gold, HoaCuong and time together, so this branch takes no
        // other resource and sets no timer.
        Require(cash == DataHelper::CashToUpgradeBuilding(next->CostFood, gold, next->CostHoaCuong, seconds),
                "The price has changed.");
        Pay(call.Role, ResourceType::Cash, cash);
        FinishUpgrade(call.Role, building);
        return;
    }
    Pay(call.Role, ResourceType::Gold, gold);
    Pay(call.Role, ResourceType::Food, next->CostFood);
    PayItem(call.Role, ItemId::HoaCuong, next->CostHoaCuong);
    // A nonzero end time marks the upgrade as running and blocks a second one; Level is not
    // touched here.
    building.UpgradeEndsAt = call.Now + seconds;
}

/// A hero id below 1 leaves the post empty.
void SetBuildingStaff(Call& call)
{
    const int castleId = call.Int(0), funcId = call.Int(1), heroId = call.Int(2);
    Require(FuncInfo::Contains(funcId), "There is no such post.");
    call.Role.GetBuilding(castleId, FuncInfo::Get(funcId).Building);
    for (auto& [id, hero] : call.Role.Heroes) {
        if (hero.Holds.Castle != castleId || hero.Holds.Func != funcId)
            continue;
        if (id == heroId)
            return;
        // The holder leaves before the newcomer is set, so the post does not end up with two
        // heroes. Naming the present holder returns above, without counting a deed.
        hero.Holds = {};
    }
    if (heroId > 0) {
        call.Role.GetHero(heroId).Holds = {.Func = funcId, .Castle = castleId};
        CountDeed(call.Role, Deed::AssignStaff);
    }
}

void FillWorkers(Call& call)
{
    const int castleId = call.Int(0), workers = call.Int(2);
    const BuildingType type{call.Int(1)};
    Building& building = call.Role.GetBuilding(castleId, type);
    const CastleModel& castle = *call.Client().GetCastle(castleId);
    Require(type == BuildingType::Farm || type == BuildingType::Workshop || type == BuildingType::TrainingGroup,
            "This building needs no workers.");
    Require(workers >= 0, "An amount cannot be negative.");
    // The request gives the new total, not an addition, so the building's present workers count as
    // available: 10 idle and 5 at work allow up to 15.
    Require(workers <= castle.RealFreePop(call.Now, call.Client()) + castle.GetBuilding(type)->RealWorkers(),
            "Not enough idle people.", Status::CannotPay);
    building.Workers = workers;
    CountDeed(call.Role, Deed::AssignWorkers);
}

void TakePopSupport(Call& call)
{
    Castle& castle = call.Role.GetCastle(call.Int(0));
    Require(castle.Support > 0, "Nobody is waiting at the gate.");
    // The exchange empties Support as it is added: 100 people with 30 waiting become 130 with 0.
    castle.Population += std::exchange(castle.Support, 0);
}

} // namespace

HandlerTable BuildingHandlers()
{
    return {
        {Command::UpgradeBuilding, UpgradeBuilding},
        {Command::SetBuildingStaff, SetBuildingStaff},
        {Command::FillWorkers, FillWorkers},
        {Command::TakePopSupport, TakePopSupport},
    };
}

} // namespace velmor::sandbox
