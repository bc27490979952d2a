/*
 * Supplies the separate shares that raise a castle's production, limits and times, so that callers
 * can show them singly or add them up. Building shares are read from the table row of the
 * building's present level, research and VIP shares from the player, and "other" shares from the
 * kingdom, to which food, gold and peasants add the castle's special resource. No state is kept
 * here, so each call reflects the models as they are at that moment.
 */
#include "state/rules/castles/BonusSources.h"

#include "data/ids/ResearchEffect.h"
#include "data/tables/buildings/BowFactoryInfo.h"
#include "data/tables/buildings/ElephantFactoryInfo.h"
#include "data/tables/buildings/FarmInfo.h"
#include "data/tables/buildings/HorseFactoryInfo.h"
#include "data/tables/buildings/LapInfo.h"
#include "data/tables/buildings/PresidentInfo.h"
#include "data/tables/buildings/ShieldFactoryInfo.h"
#include "data/tables/buildings/ShipFactoryInfo.h"
#include "data/tables/buildings/SpyCenterInfo.h"
#include "data/tables/buildings/TrainingGroupInfo.h"
#include "data/tables/buildings/WarehouseInfo.h"
#include "data/tables/buildings/WorkshopInfo.h"
#include "data/tables/world/CastleInfo.h"
#include "data/tables/world/KingdomInfo.h"
#include "state/models/ClientModel.h"
#include "state/models/castles/CastleModel.h"

namespace velmor::DataHelper {

namespace {

// These numbers are compared with the castle's table row: 1 is food, 2 gold and 3 peasants. They
// are not those of `KingdomBonusId`, where food is 2 and gold 3, so the two must not be
// interchanged.
enum class SpecialResource { Food = 1, Gold, Peasants };
constexpr int SpecialResourcePercent = 50;

int SpecialResourceBonus(const CastleModel& castle, SpecialResource resource)
{
    // The result is 50 or 0, with nothing in between. A castle without a table row, or whose
    // number matches another resource, gets 0.
    const CastleInfo* info = CastleInfo::Find(castle.Id());
    return info && SpecialResource{info->SpecialResource} == resource ? SpecialResourcePercent : 0;
}

// `Row` is deduced from the column pointer, so a caller names only the building type and the
// column. Nothing at compile time ties the two together: the type must be that of the building
// whose levels the table describes.
template <class Row>
int LevelColumn(const CastleModel& castle, BuildingType type, int Row::*column)
{
    const Row* row = castle.LevelRow<Row>(type);
    return row ? row->*column : 0;
}

} // namespace

// The enumerator goes to the kingdom as its bare number, so the enum's values are part of the
// lookup. Peasants is 4, and from BuildTime at 8 they count up to Bow at 14; a new entry in the
// middle would shift those after it. A player without a kingdom gets 0.
int KingdomResourceBonus(const ClientModel& client, KingdomBonusId id)
{
    return client.KingdomInfo() ? client.KingdomInfo()->Bonus(static_cast<int>(id)) : 0;
}

int FoodFarmBonus(const CastleModel& castle)
{
    return LevelColumn(castle, BuildingType::Farm, &FarmInfo::IncFoodProfit);
}

int FoodResearchBonus(const ClientModel& client)
{
    return client.GetReserchEffect(ResearchEffect::FoodProduction);
}

int FoodVIPBonus(const ClientModel& client)
{
    return client.GetVIPBonus(VipBonusId::Food);
}

// The two shares are added as percentage points: a kingdom bonus of 10 in a castle whose special
// resource is food gives 60.
int FoodOtherBonus(const CastleModel& castle, const ClientModel& client)
{
    return KingdomResourceBonus(client, KingdomBonusId::Food) + SpecialResourceBonus(castle, SpecialResource::Food);
}

int GoldWorkshopBonus(const CastleModel& castle)
{
    return LevelColumn(castle, BuildingType::Workshop, &WorkshopInfo::IncGoldProfit);
}

int GoldResearchBonus(const ClientModel& client)
{
    return client.GetReserchEffect(ResearchEffect::GoldProduction);
}

int GoldVIPBonus(const ClientModel& client)
{
    return client.GetVIPBonus(VipBonusId::Gold);
}

int GoldOtherBonus(const CastleModel& castle, const ClientModel& client)
{
    return KingdomResourceBonus(client, KingdomBonusId::Gold) + SpecialResourceBonus(castle, SpecialResource::Gold);
}

// The house's levels are kept in `PresidentInfo`, the same table from which `HousePop` takes the
// population limit.
int PopHouseBonus(const CastleModel& castle)
{
    return LevelColumn(castle, BuildingType::House, &PresidentInfo::IncPopProfit);
}

int PopResearchBonus(const ClientModel& client)
{
    return client.GetReserchEffect(ResearchEffect::PopulationGrowth);
}

int PopVIPBonus(const ClientModel& client)
{
    return client.GetVIPBonus(VipBonusId::Population);
}

int PeasantTrainingGroupBonus(const CastleModel& castle)
{
    return LevelColumn(castle, BuildingType::TrainingGroup, &TrainingGroupInfo::IncPeasantProfit);
}

int PeasantResearchBonus(const ClientModel& client)
{
    return client.GetReserchEffect(ResearchEffect::PeasantProduction);
}

int PeasantVIPBonus(const ClientModel& client)
{
    return client.GetVIPBonus(VipBonusId::Peasants);
}

// Both parts use the name Peasants, but through different enums: number 4 for the kingdom and 3
// for the special resource.
int PeasantOtherBonus(const CastleModel& castle, const ClientModel& client)
{
    return KingdomResourceBonus(client, KingdomBonusId::Peasants) +
           SpecialResourceBonus(castle, SpecialResource::Peasants);
}

// This is the building's share, not that of research: the Academy's level sets it, and the column
// holds a reduction of time, not a gain.
int TimeResearchBonus(const CastleModel& castle)
{
    return LevelColumn(castle, BuildingType::Academy, &LapInfo::ReduceResearchTime);
}

int ResearchTimeReseachBonus(const ClientModel& client)
{
    return client.GetReserchEffect(ResearchEffect::ResearchTime);
}

int ResearchTimeVIPBonus(const ClientModel& client)
{
    return client.GetVIPBonus(VipBonusId::ResearchTime);
}

// The castle is left unnamed because only the kingdom counts here. The parameter keeps the call
// the same as for the resources whose "other" share does depend on the castle.
int ResearchTimeOtherBonus(const CastleModel&, const ClientModel& client)
{
    return KingdomResourceBonus(client, KingdomBonusId::ResearchTime);
}

// `HQEffectBuildTime` adds this to the headquarters' reduction and the kingdom's share, so a
// change here alters real build times too.
int HQBuildTimeVIPBonus(const ClientModel& client)
{
    return client.GetVIPBonus(VipBonusId::BuildTime);
}

int HQBuildTimeOtherBonus(const CastleModel&, const ClientModel& client)
{
    return KingdomResourceBonus(client, KingdomBonusId::BuildTime);
}

// `WarehouseCapacityCastle` uses this amount as the base for its percentages.
int CapacityWarehouseBonus(const CastleModel& castle)
{
    return LevelColumn(castle, BuildingType::Warehouse, &WarehouseInfo::Capacity);
}

int CapacityResearchBonus(const ClientModel& client)
{
    return client.GetReserchEffect(ResearchEffect::WarehouseCapacity);
}

// Read from the same warehouse row as the capacity, but from its own column, so the two amounts
// can grow differently from level to level.
int SafeWarehouseBonus(const CastleModel& castle)
{
    return LevelColumn(castle, BuildingType::Warehouse, &WarehouseInfo::Safe);
}

int SafeResearchBonus(const ClientModel& client)
{
    return client.GetReserchEffect(ResearchEffect::WarehouseSafe);
}

// A number of points, which is 0 while the castle has no spy center.
int SpyCenterPointBonus(const CastleModel& castle)
{
    return LevelColumn(castle, BuildingType::SpyCenter, &SpyCenterInfo::DiemThamBao);
}

int SpyPointResearchBonus(const ClientModel& client)
{
    return client.GetReserchEffect(ResearchEffect::SpyPoints);
}

int ShieldBlackSmithBonus(const CastleModel& castle)
{
    return LevelColumn(castle, BuildingType::ShieldFactory, &ShieldFactoryInfo::ShieldProfit);
}

int ShieldResearchBonus(const ClientModel& client)
{
    return client.GetReserchEffect(ResearchEffect::ShieldProduction);
}

// Equipment has no entry in `SpecialResource`, so unlike food, gold and peasants its "other" share
// is the kingdom's alone. The same holds for bows, elephants, horses and ships below.
int ShieldOtherBonus(const CastleModel&, const ClientModel& client)
{
    return KingdomResourceBonus(client, KingdomBonusId::Shield);
}

int BowFactoryBonus(const CastleModel& castle)
{
    return LevelColumn(castle, BuildingType::BowFactory, &BowFactoryInfo::BowProfit);
}

int BowResearchBonus(const ClientModel& client)
{
    return client.GetReserchEffect(ResearchEffect::BowProduction);
}

int BowOtherBonus(const CastleModel&, const ClientModel& client)
{
    return KingdomResourceBonus(client, KingdomBonusId::Bow);
}

int ElephantFactoryBonus(const CastleModel& castle)
{
    return LevelColumn(castle, BuildingType::ElephantFactory, &ElephantFactoryInfo::ElephantProfit);
}

int ElephantResearchBonus(const ClientModel& client)
{
    return client.GetReserchEffect(ResearchEffect::ElephantProduction);
}

// Kingdom entry 11, while horses are 10 and ships 12: the order of the enum is not the order of
// these functions.
int ElephantOtherBonus(const CastleModel&, const ClientModel& client)
{
    return KingdomResourceBonus(client, KingdomBonusId::Elephant);
}

int HorseFactoryBonus(const CastleModel& castle)
{
    return LevelColumn(castle, BuildingType::HorseFactory, &HorseFactoryInfo::HorseProfit);
}

int HorseResearchBonus(const ClientModel& client)
{
    return client.GetReserchEffect(ResearchEffect::HorseProduction);
}

int HorseOtherBonus(const CastleModel&, const ClientModel& client)
{
    return KingdomResourceBonus(client, KingdomBonusId::Horse);
}

int ShipFactoryBonus(const CastleModel& castle)
{
    return LevelColumn(castle, BuildingType::ShipFactory, &ShipFactoryInfo::ShipProfit);
}

int ShipResearchBonus(const ClientModel& client)
{
    return client.GetReserchEffect(ResearchEffect::ShipProduction);
}

int ShipOtherBonus(const CastleModel&, const ClientModel& client)
{
    return KingdomResourceBonus(client, KingdomBonusId::Ship);
}

} // namespace velmor::DataHelper
