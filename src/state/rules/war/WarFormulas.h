#pragma once

#include <cstdint>

namespace velmor {

class ClientModel;

namespace DataHelper {

/// Positions of the mission selector: missions 1, 2 and 3 first, "none" (0) last.
inline constexpr int MissionSelectorPositions = 4;

/// The power shown for a war force whose heroes sum to `heroesPower`; never below the heroes' own.
int LMC_PowerForces(const ClientModel& client, int heroesPower);

constexpr int LMC_MissionIdx(int missionId)
{
    return (missionId + 3) % MissionSelectorPositions;
}

constexpr int LMC_Mission(int missionIdx)
{
    return (missionIdx + 1) % MissionSelectorPositions;
}

/// `seconds` is how far into the war the player fell: the later, the dearer.
std::int64_t LMC_CostRebornGold(std::int64_t seconds);
int LMC_CostRebornCash(std::int64_t seconds);

} // namespace DataHelper

} // namespace velmor
