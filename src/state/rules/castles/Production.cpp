/*
 * Calculates what a castle's buildings produce per hour and how many workers they need. Food,
 * gold, peasants and population start from a base drawn from land, while equipment starts from a
 * figure given by its factory. The shared Output helper adds the bonuses and the governor's share,
 * then scales by popularity and the caller's effect. For farm, workshop and training group the
 * short overloads derive that effect from the workers present. The popularity helpers also serve
 * recruiting, spying and research.
 */
#include "state/rules/castles/Production.h"

#include "data/ids/SoldierType.h"
#include "data/tables/buildings/FarmInfo.h"
#include "data/tables/buildings/TrainingGroupInfo.h"
#include "data/tables/buildings/WorkshopInfo.h"
#include "state/models/castles/CastleModel.h"
#include "state/rules/Percent.h"
#include "state/rules/castles/BonusSources.h"
#include "state/rules/castles/StaffBonuses.h"

#include <algorithm>

namespace velmor::DataHelper {

namespace {

// Added to the yield of any land, even none, so a base is never below 30 for land of 0 or more.
constexpr int YieldWithoutLand = 30;
constexpr float LandPerFoodOrGold = 8;
constexpr float LandPerInhabitant = 300;
constexpr float LandPerPeasant = 100;

// Food from 800 land is 800 / 8 + 30 = 130.
int64_t LandYield(int64_t land, float landPerUnit)
{
    return ToLong(static_cast<float>(land) / landPerUnit) + YieldWithoutLand;
}

/// The governor's bonus comes on top of the given ones.
int64_t Output(const CastleModel& castle, const ClientModel& client, BuildingType producer, float effect, int64_t base,
               std::initializer_list<int> bonuses)
{
    // Needed because the land bases include a fixed 30, which would otherwise count as output of a
    // building that is not there.
    if (!castle.Buildings().Contains(producer))
        return 0;
    // The governor's percent is taken from the bare base, not from the total with the other
    // bonuses, so the two do not compound. On a base of 200, a governor's 10 percent adds 20.
    const int64_t total = WithBonuses(base, bonuses) + PercentOf(base, ResourceTongTranBonus(castle, client));
    return ScaleByPopularity(total, castle, effect);
}

float WorkerEffect(const CastleModel& castle, BuildingType type)
{
    return PercentFactor(BuildingWorkerEffectPercent(castle, type));
}

// BaseWorker is the need per unit of land. The template serves the row types of all three worker
// buildings, and a missing row means no need.
template <class Row>
int64_t WorkersFor(const Row* level, int64_t land)
{
    return level ? level->BaseWorker * land : 0;
}

} // namespace

// Without farm land no workers are needed, so the worker effect is 0 and this returns 0 despite
// the fixed 30 in the base. The gold and peasant versions behave alike.
int64_t FoodPerHour(const CastleModel& castle, const ClientModel& client)
{
    return FoodPerHour(castle, client, WorkerEffect(castle, BuildingType::Farm));
}

// The given effect replaces the worker share, so passing 1 shows the output at full staffing.
int64_t FoodPerHour(const CastleModel& castle, const ClientModel& client, float effect)
{
    return Output(castle, client, BuildingType::Farm, effect, FoodBase(castle.LandFarm()),
                  {FoodDienSoBonus(castle, client), FoodFarmBonus(castle), FoodResearchBonus(client),
                   FoodVIPBonus(client), FoodOtherBonus(castle, client)});
}

int64_t GoldPerHour(const CastleModel& castle, const ClientModel& client)
{
    return GoldPerHour(castle, client, WorkerEffect(castle, BuildingType::Workshop));
}

int64_t GoldPerHour(const CastleModel& castle, const ClientModel& client, float effect)
{
    return Output(castle, client, BuildingType::Workshop, effect, GoldBase(castle.LandWorkshop()),
                  {GoldBaoPhoBonus(castle, client), GoldWorkshopBonus(castle), GoldResearchBonus(client),
                   GoldVIPBonus(client), GoldOtherBonus(castle, client)});
}

int64_t PeasantPerHour(const CastleModel& castle, const ClientModel& client)
{
    return PeasantPerHour(castle, client, WorkerEffect(castle, BuildingType::TrainingGroup));
}

int64_t PeasantPerHour(const CastleModel& castle, const ClientModel& client, float effect)
{
    return Output(castle, client, BuildingType::TrainingGroup, effect, PeasantBase(castle.LandTrainingGroup()),
                  {PeasantPhuUyBonus(castle, client), PeasantTrainingGroupBonus(castle), PeasantResearchBonus(client),
                   PeasantVIPBonus(client), PeasantOtherBonus(castle, client)});
}

// The house is the producer, but the base comes from the president's land.
int64_t PopPerHour(const CastleModel& castle, const ClientModel& client, float effect)
{
    return Output(
        castle, client, BuildingType::House, effect, PopBase(castle.LandPresident()),
        {PopChuSuBonus(castle, client), PopHouseBonus(castle), PopResearchBonus(client), PopVIPBonus(client)});
}

// The factory's own figure is passed as the base, not as a percent, so the percentages in the list
// apply to it. Land and its fixed 30 play no part. The other four factories follow the same
// pattern.
int64_t ShieldPerHour(const CastleModel& castle, const ClientModel& client, float effect)
{
    return Output(castle, client, BuildingType::ShieldFactory, effect, ShieldBlackSmithBonus(castle),
                  {ShieldCheSuBonus(castle, client), ShieldResearchBonus(client), ShieldOtherBonus(castle, client)});
}

int64_t BowPerHour(const CastleModel& castle, const ClientModel& client, float effect)
{
    return Output(castle, client, BuildingType::BowFactory, effect, BowFactoryBonus(castle),
                  {BowCheSuBonus(castle, client), BowResearchBonus(client), BowOtherBonus(castle, client)});
}

int64_t ElephantPerHour(const CastleModel& castle, const ClientModel& client, float effect)
{
    return Output(
        castle, client, BuildingType::ElephantFactory, effect, ElephantFactoryBonus(castle),
        {ElephantCheSuBonus(castle, client), ElephantResearchBonus(client), ElephantOtherBonus(castle, client)});
}

int64_t HorsePerHour(const CastleModel& castle, const ClientModel& client, float effect)
{
    return Output(castle, client, BuildingType::HorseFactory, effect, HorseFactoryBonus(castle),
                  {HorseCheSuBonus(castle, client), HorseResearchBonus(client), HorseOtherBonus(castle, client)});
}

int64_t ShipPerHour(const CastleModel& castle, const ClientModel& client, float effect)
{
    return Output(castle, client, BuildingType::ShipFactory, effect, ShipFactoryBonus(castle),
                  {ShipCheSuBonus(castle, client), ShipResearchBonus(client), ShipOtherBonus(castle, client)});
}

// Leaves the effect at its default of 1, since the factories have no worker share. Unknown types
// give 0.
int64_t EquipInc(int soldierType, const CastleModel& castle, const ClientModel& client)
{
    switch (soldierType) {
    case SoldierType::Infantry:
        return ShieldPerHour(castle, client);
    case SoldierType::Archer:
        return BowPerHour(castle, client);
    case SoldierType::Elephant:
        return ElephantPerHour(castle, client);
    case SoldierType::Cavalry:
        return HorsePerHour(castle, client);
    case SoldierType::Navy:
        return ShipPerHour(castle, client);
    default:
        return 0;
    }
}

// Works by offset: the factory ids must follow ShieldFactory in the same order as the soldier
// types follow Infantry. Renumbering either set breaks the match with the pairs in EquipInc.
BuildingType EquipBuildingByType(int soldierType)
{
    if (soldierType < SoldierType::Infantry || soldierType > SoldierType::Navy)
        return BuildingType{};
    return BuildingType{soldierType - SoldierType::Infantry + BuildingType::ShieldFactory};
}

// Rounds down: 90 seconds at 130 per hour are 2.5 * 130 / 100 = 3.25, which gives 3. Adding up
// many short spans can therefore yield less than one long span.
int64_t ProducedIn(int64_t seconds, int64_t perHour)
{
    // 3600 in two steps, which round as the server's do.
    return ToLong(std::floor(static_cast<float>(seconds) / 36 * static_cast<float>(perHour) / 100));
}

// Popularity 80 with effect 0.5 gives 0.4.
float PopularityFactor(const CastleModel& castle, float effect)
{
    return PercentFactor(castle.Popularity()) * effect;
}

int64_t ScaleByPopularity(int64_t amount, const CastleModel& castle, float effect)
{
    return ToLong(PopularityFactor(castle, effect) * static_cast<float>(amount));
}

int64_t FoodBase(int64_t land)
{
    return LandYield(land, LandPerFoodOrGold);
}

int64_t GoldBase(int64_t land)
{
    return LandYield(land, LandPerFoodOrGold);
}

int64_t PopBase(int64_t land)
{
    return LandYield(land, LandPerInhabitant);
}

int64_t PeasantBase(int64_t land)
{
    return LandYield(land, LandPerPeasant);
}

// Takes the level and land from the caller, so it can answer for a level the castle does not have.
// The castle overload uses the current ones.
int64_t FarmWorkers(int level, int64_t land)
{
    return WorkersFor(FarmInfo::Find(level), land);
}

int64_t FarmWorkers(const CastleModel& castle)
{
    return WorkersFor(castle.LevelRow<FarmInfo>(BuildingType::Farm), castle.LandFarm());
}

int64_t WorkshopWorkers(int level, int64_t land)
{
    return WorkersFor(WorkshopInfo::Find(level), land);
}

int64_t WorkshopWorkers(const CastleModel& castle)
{
    return WorkersFor(castle.LevelRow<WorkshopInfo>(BuildingType::Workshop), castle.LandWorkshop());
}

int64_t TrainingGroupWorkers(int level, int64_t land)
{
    return WorkersFor(TrainingGroupInfo::Find(level), land);
}

int64_t TrainingGroupWorkers(const CastleModel& castle)
{
    return WorkersFor(castle.LevelRow<TrainingGroupInfo>(BuildingType::TrainingGroup), castle.LandTrainingGroup());
}

int64_t BuildingWorkers(const CastleModel& castle, BuildingType type)
{
    switch (type) {
    case BuildingType::Farm:
        return FarmWorkers(castle);
    case BuildingType::Workshop:
        return WorkshopWorkers(castle);
    case BuildingType::TrainingGroup:
        return TrainingGroupWorkers(castle);
    // The factories end up here too, and BuildingWorkerEffectPercent would report 0 for them.
    default:
        return 0;
    }
}

int BuildingWorkerEffectPercent(const CastleModel& castle, BuildingType type)
{
    // The house has no entry in BuildingWorkers, so without this exception the check below would
    // return 0.
    if (type == BuildingType::House)
        return 100;
    const int64_t needed = BuildingWorkers(castle, type);
    // Prevents a division by zero. A need above 0 also means a level row was found, which the
    // unchecked use of GetBuilding below relies on.
    if (needed == 0)
        return 0;
    const auto working = static_cast<float>(castle.GetBuilding(type)->RealWorkers());
    // 30 workers where 120 are needed give 25; surplus workers add nothing.
    return std::min(100, ToInt(working * 100 / static_cast<float>(needed)));
}

} // namespace velmor::DataHelper
