/*
 * Joins two version counters into one answer; both are asked before the ||, so neither change is
 * left over for the next call.
 */
#include "features/home/research/ResearchWatch.h"

#include "state/models/player/GameModel.h"

namespace velmor {

bool ResearchWatch::Changed(const GameModel& game)
{
    const bool finished = versionResearched.Changed(game.Researched().Version());
    const bool running = versionResearching.Changed(game.Reseaching().Version());
    return finished || running;
}

} // namespace velmor
