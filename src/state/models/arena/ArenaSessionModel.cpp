/*
 * Looks up the season's rounds and duels by round id and works out which round is running.
 */
#include "state/models/arena/ArenaSessionModel.h"

namespace velmor {

ArenaSessionModel::ArenaSessionModel() = default;

int ArenaSessionModel::RunningRound() const
{
    if (!Champion().empty())
        return ArenaRound::Finished;
    // Searches from the final outwards, because earlier rounds keep their duels: with duels in
    // rounds 7, 6 and 5, the answer is 5.
    for (int round = ArenaRound::Final; round < ArenaRound::RoundOf64; ++round)
        if (GetRound(round)->Count() > 0)
            return round;
    return ArenaRound::RoundOf64;
}

Ref<const ArenaSessionModel::Duels> ArenaSessionModel::GetRound(int roundId) const
{
    if (roundId < ArenaRound::Final || roundId > ArenaRound::RoundOf64)
        return nullptr;
    // Must stay in the order of the round ids: id 2 picks `Round2`, id 7 picks `Round64`.
    const Field<Duels>* const rounds[] = {&Round2, &Round4, &Round8, &Round16, &Round32, &Round64};
    return rounds[roundId - ArenaRound::Final]->Share();
}

Ref<const ArenaDuel> ArenaSessionModel::FindDuel(int duelId) const
{
    for (int round = ArenaRound::Final; round <= ArenaRound::RoundOf64; ++round)
        for (const auto& [id, duel] : *GetRound(round))
            if (duel->Id() == duelId)
                return duel;
    return nullptr;
}

} // namespace velmor
