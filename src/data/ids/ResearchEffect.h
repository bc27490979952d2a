/*
 * Names the effect codes that research rows carry as plain integers. The enum is unscoped inside
 * its own namespace, so `ResearchEffect::JobTime` compares directly with an `int` from a table.
 * The numbers must agree with the table data, so reordering the names must not renumber them.
 */
#pragma once

namespace velmor {
namespace research_effect {

/// The first element of ResearchInfo::Effect.
enum ResearchEffect : int {
    SoldierDamage = 1,
    SoldierHitPoints = 2,
    SoldierLevel = 3,
    UnlockFeature = 4,
    EquipmentGoldCost = 5,
    GoldProduction = 6,
    FoodProduction = 7,
    PopulationGrowth = 8,
    PeasantProduction = 9,
    HorseProduction = 10,
    ElephantProduction = 11,
    BowProduction = 12,
    ShieldProduction = 13,
    ShipProduction = 14,
    ExploredLand = 15,
    WarehouseCapacity = 16,
    WarehouseSafe = 17,
    JobExperience = 18,
    JobTime = 19,
    BaseCount = 20,
    GeneralTitle = 21,
    ResearchTime = 22,
    SpyPoints = 23,
    BuildingGoldCost = 24,
    BuildingTime = 25,
    RecruitFoodCost = 26,
};

} // namespace research_effect

using research_effect::ResearchEffect;

} // namespace velmor
