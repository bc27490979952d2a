#include "journey/home/RandomTaps.h"
#include "sandbox/world/ArenaWorld.h"

namespace velmor {
namespace {

using namespace random_taps;

constexpr unsigned ArenaSeeds[] = {71, 72, 73};

/// A ruler of the arena's level, registered, whose season has drawn its bracket and fought its first round: home from
/// a launch he taps the arena timer, with coins and gold for the shop and votes left for the day.
class ArenaRandomTaps : public RandomTaps {
protected:
    ArenaRandomTaps()
    {
        server.EditNewRoles([](sandbox::Role& role) {
            constexpr int Level = 9, Coins = 3000, Gold = 500000;
            role.Level = std::max(role.Level, Level);
            role.Stock[ResourceType::ArenaCoin] = Coins;
            role.Stock[ResourceType::Gold] = std::max<int64_t>(role.Stock[ResourceType::Gold], Gold);
            role.Arena.ArenaId = role.Arena.Season.Id;
            // The draw is due: the first push brings the bracket with the player in it.
            role.Arena.Season.StopRegisterAt = role.SettledAt + 5;
        });
    }

    void ArriveHome() override
    {
        // The first round is fought before he first looks, so that its duels have reports to open.
        if (!firstRoundFought) {
            ui.Skip(static_cast<double>(sandbox::ArenaRoundSeconds + 60));
            firstRoundFought = true;
        }
        if (const Node timer = ui.Find("HomeWarTimers/arenaTimer"))
            ui.TapAt(timer.ScreenRect().Center());
        ui.Step(2);
    }

    bool firstRoundFought = false;
};

TEST_P(ArenaRandomTaps, NeitherCrashNorWarn)
{
    Play(EnvironmentNumber("VELMOR_RANDOM_TAPS", ShortRunTaps));
}

INSTANTIATE_TEST_SUITE_P(Seeds, ArenaRandomTaps, testing::ValuesIn(ChosenSeeds(ArenaSeeds)));

} // namespace
} // namespace velmor
