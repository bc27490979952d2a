#include "journey/home/RandomTaps.h"
#include "sandbox/world/SeasonalEvents.h"

namespace velmor {
namespace {

using namespace random_taps;

/// Seeds whose blind taps find the events window, the milestones, the seal week and the festival.
constexpr FixedSeed EventSeeds[] = {41, 45, 49};

/// A player in the middle of every event: the sandbox runs them all for a new role, and this one has bought
/// diamonds, so the first purchase waits and the next milestone is reached.
class EventRandomTaps : public RandomTaps {
protected:
    EventRandomTaps() { server.EditNewRoles(TopUp); }

    static void TopUp(sandbox::Role& role)
    {
        constexpr int Bought = 500;
        sandbox::CountTopUp(role, Bought);
    }
};

TEST_P(EventRandomTaps, NeitherCrashNorWarn)
{
    Play();
}

INSTANTIATE_TEST_SUITE_P(Seeds, EventRandomTaps, testing::ValuesIn(ChosenSeeds(EventSeeds)));

} // namespace
} // namespace velmor
