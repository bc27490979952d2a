/*
 * Turns a building type and level into one common record, whichever table holds the row. Find
 * picks the table and the column that counts as the building's effect, LevelOf fetches the row and
 * copies it over, and Get wraps Find for callers to whom a missing level is an error. No state is
 * kept between calls.
 */
#include "data/tables/buildings/BuildingLevel.h"

#include "base/Format.h"
#include "data/ids/BuildingType.h"
#include "data/tables/buildings/BarracksInfo.h"
#include "data/tables/buildings/BowFactoryInfo.h"
#include "data/tables/buildings/ElephantFactoryInfo.h"
#include "data/tables/buildings/FarmInfo.h"
#include "data/tables/buildings/HQBuildingInfo.h"
#include "data/tables/buildings/HorseFactoryInfo.h"
#include "data/tables/buildings/LapInfo.h"
#include "data/tables/buildings/PresidentInfo.h"
#include "data/tables/buildings/ShieldFactoryInfo.h"
#include "data/tables/buildings/ShipFactoryInfo.h"
#include "data/tables/buildings/SpyCenterInfo.h"
#include "data/tables/buildings/TrainingGroupInfo.h"
#include "data/tables/buildings/WarehouseInfo.h"
#include "data/tables/buildings/WorkshopInfo.h"

#include <stdexcept>

namespace velmor {
namespace {

// The member pointer selects both table and effect column: &FarmInfo::IncFoodProfit deduces Info
// as FarmInfo. The column must be an int declared in the table struct itself, because a pointer to
// an inherited member would deduce the base instead.
template <class Info>
std::optional<BuildingLevel> LevelOf(int level, int Info::*effect)
{
    const Info* row = Info::Find(level);
    if (!row)
        return std::nullopt;

    BuildingLevel result{.Name = row->Name,
                         .Level = row->Level,
                         .CostHoaCuong = row->CostHoaCuong,
                         .CostGold = row->CostGold,
                         .CostFood = row->CostFood,
                         .BuildTime = row->BuildTime,
                         .Effect = row->*effect};
    // Chosen at compile time, since naming a column the table lacks would not compile.
    // HQBuildingInfo has no HQLevel, so it fills NeedWarlordLv; the field not chosen keeps its
    // default 0.
    if constexpr (requires { row->HQLevel; })
        result.HQLevel = row->HQLevel;
    else
        result.NeedWarlordLv = row->NeedWarlordLv;
    // No else is needed, as BaseWorker already starts at 0.
    if constexpr (requires { row->BaseWorker; })
        result.BaseWorker = row->BaseWorker;
    return result;
}

} // namespace

std::optional<BuildingLevel> BuildingLevel::Find(int buildingType, int level)
{
    switch (buildingType) {
    case BuildingType::Headquarters:
        return LevelOf(level, &HQBuildingInfo::ReduceBuildTime);
    case BuildingType::Farm:
        return LevelOf(level, &FarmInfo::IncFoodProfit);
    case BuildingType::Workshop:
        return LevelOf(level, &WorkshopInfo::IncGoldProfit);
    // The house's rows live in PresidentInfo and the academy's in LapInfo.
    case BuildingType::House:
        return LevelOf(level, &PresidentInfo::IncPopProfit);
    case BuildingType::TrainingGroup:
        return LevelOf(level, &TrainingGroupInfo::IncPeasantProfit);
    case BuildingType::Barracks:
        return LevelOf(level, &BarracksInfo::SoLinhChieuMo);
    case BuildingType::Academy:
        return LevelOf(level, &LapInfo::ReduceResearchTime);
    case BuildingType::Warehouse:
        return LevelOf(level, &WarehouseInfo::Capacity);
    case BuildingType::SpyCenter:
        return LevelOf(level, &SpyCenterInfo::DiemThamBao);
    case BuildingType::ShieldFactory:
        return LevelOf(level, &ShieldFactoryInfo::ShieldProfit);
    case BuildingType::BowFactory:
        return LevelOf(level, &BowFactoryInfo::BowProfit);
    case BuildingType::ElephantFactory:
        return LevelOf(level, &ElephantFactoryInfo::ElephantProfit);
    case BuildingType::HorseFactory:
        return LevelOf(level, &HorseFactoryInfo::HorseProfit);
    case BuildingType::ShipFactory:
        return LevelOf(level, &ShipFactoryInfo::ShipProfit);
    // An unknown type gives the same empty result as a missing level.
    default:
        return std::nullopt;
    }
}

BuildingLevel BuildingLevel::Get(int buildingType, int level)
{
    if (auto found = Find(buildingType, level))
        return *found;
    throw std::out_of_range(Format("Building type {0} has no level {1}", buildingType, level));
}

} // namespace velmor
