/*
 * Finds how far the player has climbed the research chains for hit points and for damage, using
 * one shared search that differs only in its starting position.
 */
#include "state/rules/battle/ForcePowerHelper.h"

#include "data/tables/research/ResearchPosInfo.h"
#include "state/models/ClientModel.h"

#include <algorithm>

namespace velmor {

namespace {

// Each runs over five positions of the research tree, one for each kind of soldier.
constexpr int FirstHitPointPosition = 8;
constexpr int FirstDamagePosition = 13;
constexpr int SoldierKinds = 5;
constexpr size_t MaxLevel = 5;

int HighestLevel(const ClientModel& client, int firstPosition)
{
    // The level is carried from chain to chain, not reset. After three steps in the first chain,
    // the second is looked at from its fourth child on, so it can only raise the result.
    size_t level = 0;
    for (int posId = firstPosition; posId < firstPosition + SoldierKinds; ++posId) {
        const ResearchPosInfo* chain = ResearchPosInfo::Find(posId);
        while (chain && level < std::min(MaxLevel, chain->Child.size()) && client.IsReseached(chain->Child[level]))
            ++level;
    }
    return static_cast<int>(level);
}

} // namespace

int ForcePowerHelper::findMaxLevelOfHpResearch(const ClientModel& client)
{
    return HighestLevel(client, FirstHitPointPosition);
}

int ForcePowerHelper::findMaxLevelOfDMGResearch(const ClientModel& client)
{
    return HighestLevel(client, FirstDamagePosition);
}

} // namespace velmor
