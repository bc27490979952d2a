#pragma once

#include "data/ids/BuildingType.h"

namespace velmor {

class CastleModel;
class ClientModel;

/// What a building's next level gives and takes, after the player's reductions.
struct UpgradeOffer {
    /// Throws at the last level.
    static UpgradeOffer For(const CastleModel& castle, BuildingType type, const ClientModel& client);

    BuildingType Type{};
    /// The present one.
    int Level = 0;
    int CurrentEffect = 0;
    int NextEffect = 0;

    int CostGold = 0;
    int CostFood = 0;
    int HoaCuong = 0;
    int BuildTime = 0;
    /// Stands in for all four.
    int Cash = 0;

    // For the headquarters itself these are levels of the player.
    int HqLevel = 0;
    int RequireHqLevel = 0;
};

} // namespace velmor
