#pragma once

#include "data/ids/BuildingType.h"

#include <cstdint>

namespace velmor {
class CastleModel;
class ClientModel;
} // namespace velmor

namespace velmor::DataHelper {

// Output per hour. A castle without the producing building makes nothing. `effect` scales the result: 1 is full
// output, and where it can be left out it is the share of the needed workers who are at work.

int64_t FoodPerHour(const CastleModel& castle, const ClientModel& client);
int64_t FoodPerHour(const CastleModel& castle, const ClientModel& client, float effect);
int64_t GoldPerHour(const CastleModel& castle, const ClientModel& client);
int64_t GoldPerHour(const CastleModel& castle, const ClientModel& client, float effect);
int64_t PeasantPerHour(const CastleModel& castle, const ClientModel& client);
int64_t PeasantPerHour(const CastleModel& castle, const ClientModel& client, float effect);

// These need no workers.
int64_t PopPerHour(const CastleModel& castle, const ClientModel& client, float effect = 1);
int64_t ShieldPerHour(const CastleModel& castle, const ClientModel& client, float effect = 1);
int64_t BowPerHour(const CastleModel& castle, const ClientModel& client, float effect = 1);
int64_t ElephantPerHour(const CastleModel& castle, const ClientModel& client, float effect = 1);
int64_t HorsePerHour(const CastleModel& castle, const ClientModel& client, float effect = 1);
int64_t ShipPerHour(const CastleModel& castle, const ClientModel& client, float effect = 1);
/// The output of what a soldier type is equipped with.
int64_t EquipInc(int soldierType, const CastleModel& castle, const ClientModel& client);

/// The factory that equips a soldier type; 0 when there is none.
BuildingType EquipBuildingByType(int soldierType);
inline BuildingType BuildingTypeFromSoldierType(int soldierType)
{
    return EquipBuildingByType(soldierType);
}

/// What an hourly output yields in that time.
int64_t ProducedIn(int64_t seconds, int64_t perHour);
/// A castle achieves only as many percent of anything as it is popular.
float PopularityFactor(const CastleModel& castle, float effect);
int64_t ScaleByPopularity(int64_t amount, const CastleModel& castle, float effect);

// What land yields per hour before any bonus.
int64_t FoodBase(int64_t land);
int64_t GoldBase(int64_t land);
int64_t PopBase(int64_t land);
int64_t PeasantBase(int64_t land);

// The workers needed for full output.
int64_t FarmWorkers(int level, int64_t land);
int64_t FarmWorkers(const CastleModel& castle);
int64_t WorkshopWorkers(int level, int64_t land);
int64_t WorkshopWorkers(const CastleModel& castle);
int64_t TrainingGroupWorkers(int level, int64_t land);
int64_t TrainingGroupWorkers(const CastleModel& castle);
int64_t BuildingWorkers(const CastleModel& castle, BuildingType type);
/// At most 100; 0 where no workers are needed, except for the house.
int BuildingWorkerEffectPercent(const CastleModel& castle, BuildingType type);

} // namespace velmor::DataHelper
