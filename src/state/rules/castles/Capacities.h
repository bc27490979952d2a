#pragma once

#include <cstdint>

namespace velmor {
class CastleModel;
class ClientModel;
} // namespace velmor

namespace velmor::DataHelper {

/// The limit of gold, and equally of food.
int64_t WarehouseCapacityCastle(const CastleModel& castle, const ClientModel& client, float effect = 1);
/// How much of each cannot be plundered.
int64_t WarehouseSafeCastle(const CastleModel& castle, const ClientModel& client, float effect = 1);
// The same over all the player's castles.
int64_t WarehouseCapacity(const ClientModel& client);
int64_t WarehouseSafe(const ClientModel& client);

// How many of each good fit a capacity or a safe amount.
constexpr int64_t WarehouseCapacityGold(int64_t capacity)
{
    return capacity;
}
constexpr int64_t WarehouseCapacityFood(int64_t capacity)
{
    return capacity;
}
int64_t WarehouseCapacityShield(int64_t capacity);
int64_t WarehouseCapacityBow(int64_t capacity);
int64_t WarehouseCapacityElephant(int64_t capacity);
int64_t WarehouseCapacityHorse(int64_t capacity);
int64_t WarehouseCapacityShip(int64_t capacity);
/// The same for what a soldier type is equipped with.
int64_t EquipCount(int soldierType, int64_t capacity);

/// The population limit.
int64_t HousePop(int level, int64_t land);
int64_t HousePop(const CastleModel& castle);

/// The peasant limit.
int64_t TrainingGroupPeasants(int level);
int64_t TrainingGroupPeasants(const CastleModel& castle);
int64_t TrainingGroupPeasants(const ClientModel& client);

} // namespace velmor::DataHelper
