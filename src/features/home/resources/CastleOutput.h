#pragma once

#include "base/Ref.h"
#include "data/ids/BuildingType.h"
#include "data/ids/SoldierType.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace velmor {

class CastleModel;
class ClientModel;

/// What one building of one castle makes.
struct CastleOutput {
    Ref<CastleModel> Castle;
    BuildingType Building;
    std::int64_t PerHour = 0;
    /// In percent.
    int StaffBonus = 0;
    /// Factories need none.
    std::optional<std::int64_t> WorkersNeeded;
};

using CastleOutputs = std::vector<CastleOutput>;

// Every castle of the player, the one with the most land for it first.
CastleOutputs GoldOutputs(const ClientModel& client);
CastleOutputs FoodOutputs(const ClientModel& client);
CastleOutputs PeasantOutputs(const ClientModel& client);

/// The castles that make any of what a soldier type is equipped with.
CastleOutputs MaterialOutputs(SoldierType type, const ClientModel& client);

std::int64_t TotalPerHour(const CastleOutputs& outputs);

} // namespace velmor
