/*
 * Works out how much a castle, or all the player's castles together, can hold: goods in the
 * warehouse, population and peasants. Warehouse amounts start from the building's level and are
 * raised by staff and research, then converted to numbers of equipment by bulk. Population and
 * peasant limits come straight from the level tables. Totals for the player are sums of the single
 * castles' results.
 */
#include "state/rules/castles/Capacities.h"

#include "data/ids/SoldierType.h"
#include "data/tables/buildings/PresidentInfo.h"
#include "data/tables/buildings/TrainingGroupInfo.h"
#include "state/models/ClientModel.h"
#include "state/models/castles/UserCastles.h"
#include "state/rules/Percent.h"
#include "state/rules/castles/BonusSources.h"
#include "state/rules/castles/StaffBonuses.h"

namespace velmor::DataHelper {

namespace {

// The capacity that one of each takes up.
constexpr int ShieldBulk = 50;
constexpr int BowBulk = 50;
constexpr int ElephantBulk = 200;
constexpr int HorseBulk = 100;
constexpr int ShipBulk = 500;

// Only occupied castles are visited, and a player without any gets 0.
template <class Amount>
int64_t SumOverCastles(const ClientModel& client, Amount amountOf)
{
    int64_t sum = 0;
    for (const auto& [id, castle] : client.UserCastles().OccupiedCastles())
        sum += amountOf(*castle);
    return sum;
}

int64_t PopulationLimit(const PresidentInfo* house, int64_t land)
{
    // The land part is made whole before the fixed bonus is added: 2.5 per unit on 100 land with a
    // bonus of 50 gives 300. Without a house row the limit is 0, bonus included.
    return house ? ToLong(house->MaxPopBase * static_cast<float>(land)) + house->MaxPopBonus : 0;
}

int64_t PeasantLimit(const TrainingGroupInfo* trainingGroup)
{
    return trainingGroup ? trainingGroup->MaxSoldier : 0;
}

} // namespace

int64_t WarehouseCapacityCastle(const CastleModel& castle, const ClientModel& client, float effect)
{
    const int64_t total = WithBonuses(
        CapacityWarehouseBonus(castle),
        {ResourceTongTranBonus(castle, client), CapacityGiamBaBonus(castle, client), CapacityResearchBonus(client)});
    // `effect` scales the total after the bonuses, so it multiplies them as well; the default of 1
    // is meant for the plain limit.
    return ToLong(static_cast<float>(total) * effect);
}

int64_t WarehouseSafeCastle(const CastleModel& castle, const ClientModel& client, float effect)
{
    const int64_t total =
        WithBonuses(SafeWarehouseBonus(castle), {ResourceTongTranBonus(castle, client), SafeGiamBaBonus(castle, client),
                                                 SafeResearchBonus(client)});
    return ToLong(static_cast<float>(total) * effect);
}

int64_t WarehouseCapacity(const ClientModel& client)
{
    return SumOverCastles(client, [&](const CastleModel& castle) { return WarehouseCapacityCastle(castle, client); });
}

int64_t WarehouseSafe(const ClientModel& client)
{
    return SumOverCastles(client, [&](const CastleModel& castle) { return WarehouseSafeCastle(castle, client); });
}

int64_t WarehouseCapacityShield(int64_t capacity)
{
    // Whole division gives only complete pieces: a capacity of 1030 holds 20 shields, and 5
    // elephants at a bulk of 200. Each result takes the whole capacity for itself, so results for
    // different goods are alternatives and must not be added.
    return capacity / ShieldBulk;
}

int64_t WarehouseCapacityBow(int64_t capacity)
{
    return capacity / BowBulk;
}

int64_t WarehouseCapacityElephant(int64_t capacity)
{
    return capacity / ElephantBulk;
}

int64_t WarehouseCapacityHorse(int64_t capacity)
{
    return capacity / HorseBulk;
}

int64_t WarehouseCapacityShip(int64_t capacity)
{
    return capacity / ShipBulk;
}

int64_t EquipCount(int soldierType, int64_t capacity)
{
    switch (soldierType) {
    case SoldierType::Infantry:
        return WarehouseCapacityShield(capacity);
    case SoldierType::Archer:
        return WarehouseCapacityBow(capacity);
    case SoldierType::Elephant:
        return WarehouseCapacityElephant(capacity);
    case SoldierType::Cavalry:
        return WarehouseCapacityHorse(capacity);
    case SoldierType::Navy:
        return WarehouseCapacityShip(capacity);
    default:
        // A type outside the five has no equipment to store.
        return 0;
    }
}

// Takes any level and land area, so a limit can be worked out without a castle; the overload below
// uses the castle's present ones.
int64_t HousePop(int level, int64_t land)
{
    return PopulationLimit(PresidentInfo::Find(level), land);
}

int64_t HousePop(const CastleModel& castle)
{
    return PopulationLimit(castle.LevelRow<PresidentInfo>(BuildingType::House), castle.LandPresident());
}

int64_t TrainingGroupPeasants(int level)
{
    return PeasantLimit(TrainingGroupInfo::Find(level));
}

int64_t TrainingGroupPeasants(const CastleModel& castle)
{
    return PeasantLimit(castle.LevelRow<TrainingGroupInfo>(BuildingType::TrainingGroup));
}

int64_t TrainingGroupPeasants(const ClientModel& client)
{
    // The lambda picks the castle overload; the bare overloaded name could not be deduced as the
    // template argument.
    return SumOverCastles(client, [](const CastleModel& castle) { return TrainingGroupPeasants(castle); });
}

} // namespace velmor::DataHelper
