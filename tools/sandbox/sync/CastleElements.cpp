/*
 * Encodes each castle with its buildings, land and people, and adds the role's campaigns. Several
 * values are not stored but derived at each call: who staffs a building, how many workers are
 * really at work, and how much land lies waste. The code reads the farm, workshop, training group
 * and house with at(), so a castle that lacks one of them throws.
 */
#include "data/tables/heroes/FuncInfo.h"
#include "data/tables/world/CastleInfo.h"
#include "framework/sync/SyncData.h"
#include "sandbox/sync/Elements.h"
#include "state/models/ClientModel.h"
#include "state/models/castles/CastleModel.h"
#include "state/rules/castles/Capacities.h"

namespace velmor::sandbox {

namespace {

// Finds the hero whose office belongs to this castle and this kind of building. The first match is
// returned, and 0 stands for an empty office.
int StaffOf(const Role& role, int castleId, int buildingType)
{
    for (const auto& [id, hero] : role.Heroes) {
        if (hero.Holds.Castle == castleId && FuncInfo::Get(hero.Holds.Func).Building == buildingType)
            return id;
    }
    return 0;
}

std::vector<int64_t> LandOf(int castleId, const Castle& castle)
{
    std::vector<int64_t> land(CastleModel::LAND_COUNT);
    land[CastleModel::LAND_FARM] = castle.Buildings.at(BuildingType::Farm).Land;
    land[CastleModel::LAND_WORKSHOP] = castle.Buildings.at(BuildingType::Workshop).Land;
    land[CastleModel::LAND_TRAINING_GROUP] = castle.Buildings.at(BuildingType::TrainingGroup).Land;
    land[CastleModel::LAND_PRESIDENT] = castle.Buildings.at(BuildingType::House).Land;
    // Waste starts as the whole land and loses what each building covers, also those without an
    // entry of their own. With 1000 in all and buildings of 300 and 200, the total stays 1000 and
    // the waste is 500.
    land[CastleModel::LAND_TOTAL] = land[CastleModel::LAND_WASTE] = CastleInfo::Get(castleId).MaxLand;
    for (const auto& [type, building] : castle.Buildings)
        land[CastleModel::LAND_WASTE] -= building.Land;
    return land;
}

FBEncode CastleOf(const Role& role, int id, const Castle& castle)
{
    std::vector<FBEncode> buildings;
    int64_t lastUpgradeEnd = 0;
    int64_t idle = castle.Population;
    for (const auto& [type, building] : castle.Buildings) {
        // Buildings draw on one population in the order they are stored, so late ones may go
        // short. With 100 people and two buildings assigned 60 and 70 workers, 60 and 40 are at
        // work; key 7 still sends the assigned 70.
        const int64_t atWork = std::min(building.Workers, idle);
        idle -= atWork;
        lastUpgradeEnd = std::max(lastUpgradeEnd, building.UpgradeEndsAt);
        buildings.push_back(MapElement(type)
                                .addInt(1, type)
                                .addInt(3, StaffOf(role, id, type))
                                .addInt(4, building.Level)
                                .addLong(5, building.UpgradeEndsAt)
                                .addLong(6, role.SettledAt)
                                .addLong(7, building.Workers)
                                .addLong(8, atWork));
    }
    const Building& house = castle.Buildings.at(BuildingType::House);
    return MapElement(id)
        .addInt(1, id)
        .addArrayObject(2, buildings)
        .addArrayLong(3, LandOf(id, castle))
        .addLong(4, castle.Population)
        .addLong(5, castle.Popularity)
        .addLong(8, DataHelper::HousePop(house.Level, house.Land))
        .addLong(9, lastUpgradeEnd)
        .addLong(10, castle.Support);
}

} // namespace

FBEncode CastlesElement(const Role& role)
{
    std::vector<FBEncode> castles;
    for (const auto& [id, castle] : role.Castles)
        castles.push_back(CastleOf(role, id, castle));
    return SyncElement(ClientModel::PROP_CASTLES).addArrayObject(0, castles).addMapInt(3, EntriesOf(role.Campaigns));
}

} // namespace velmor::sandbox
