#pragma once

#include <optional>
#include <string>

namespace velmor {

/// What the fourteen building tables have in common, for code that treats every building alike.
struct BuildingLevel {
    /// Throws when the type or the level does not exist.
    static BuildingLevel Get(int buildingType, int level);
    static std::optional<BuildingLevel> Find(int buildingType, int level);

    std::string Name;
    int Level = 0;
    int HQLevel = 0;       // 0 for the headquarters
    int NeedWarlordLv = 0; // the headquarters only
    int CostHoaCuong = 0;
    int CostGold = 0;
    int CostFood = 0;
    int BaseWorker = 0; // 0 for a building without workers
    int BuildTime = 0;
    int Effect = 0; // the building's main benefit: the table's first own column
};

} // namespace velmor
