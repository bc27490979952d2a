/*
 * Numbers the fourteen castle buildings without gaps from 1, so a loop over them runs from 1 to
 * `BuildingTypeCount` inclusive.
 */
#pragma once

namespace velmor {
namespace building_type {

/// The buildings of a castle.
enum BuildingType : int {
    Headquarters = 1,
    Farm = 2,
    Workshop = 3,
    House = 4,
    TrainingGroup = 5,
    Barracks = 6,
    Academy = 7,
    Warehouse = 8,
    SpyCenter = 9,
    ShieldFactory = 10,
    BowFactory = 11,
    ElephantFactory = 12,
    HorseFactory = 13,
    ShipFactory = 14,
};

} // namespace building_type

using building_type::BuildingType;

// Equals the highest building id, so an array indexed directly by type needs 15 slots, with slot 0
// unused.
constexpr int BuildingTypeCount = 14;
constexpr int MaxBuildingLevel = 15;

} // namespace velmor
