#include "journey/home/RandomTaps.h"
#include "sandbox/world/ArenaWorld.h"

namespace velmor {
namespace {

using namespace random_taps;

constexpr FixedSeed ArenaSeeds[] = {71, 72, 73};
constexpr FixedSeed SeasonEndSeeds[] = {74, 75};

/// A ruler of the arena's level, registered, whose season has drawn its bracket: home from a launch he taps the
/// arena timer, with coins and gold for the shop and votes left for the day.
class ArenaRandomTaps : public RandomTaps {
protected:
    /// The first round is fought before he first looks, so that its duels have reports to open.
    explicit ArenaRandomTaps(int roundsFoughtFirst = 1) : roundsFoughtFirst(roundsFoughtFirst)
    {
        server.EditNewRoles([](sandbox::Role& role) {
            constexpr int Level = 9, Coins = 3000, Gold = 500000;
            role.Level = std::max(role.Level, Level);
            role.Stock[ResourceType::ArenaCoin] = Coins;
            role.Stock[ResourceType::Gold] = std::max<int64_t>(role.Stock[ResourceType::Gold], Gold);
            role.Arena.ArenaId = role.Arena.Season.Id;
            // The draw is due, and the rounds follow it: the first push brings the bracket with the player in it.
            constexpr int64_t DrawDueIn = 5;
            role.Arena.Season =
                sandbox::StartingArena(role.SettledAt + DrawDueIn - sandbox::UsualArenaPace.Registration).Season;
        });
    }

    void ArriveHome() override
    {
        if (!roundsFought) {
            ui.Skip(static_cast<double>(sandbox::UsualArenaPace.Round * roundsFoughtFirst + 60));
            roundsFought = true;
            // The rewards of what ended meanwhile are put away first.
            ui.Wait(1);
            constexpr const char* Rewards[] = {"GiftCodeRewardsUI", "GiftRewardsUI", "MessageUI"};
            ui.CloseWithBack(Rewards);
        }
        // The home's timer is gone once the final is fought; the activity hub still has the arena.
        if (TapWhenShown("HomeWarTimers/arenaTimer"))
            return;
        if (TapWhenShown("HomeMenu/buttonActivity") && TapWhenShown("ActivityUI/buttonNext"))
            TapWhenShown("ActivityUI/buttonArena");
    }

private:
    /// Waits a little for the control, as a player looks for it; a server that stalls may keep it away.
    bool TapWhenShown(const char* path)
    {
        constexpr int LongestLookFrames = 90;
        for (int frame = 0; frame < LongestLookFrames; ++frame, ui.Step())
            if (ui.Takes(path)) {
                ui.TapAt(ui.Find(path).ScreenRect().Center());
                ui.Step(2);
                return true;
            }
        return false;
    }

    const int roundsFoughtFirst;
    bool roundsFought = false;
};

/// The same ruler after the final, when the home has no arena timer: the bracket opens on the season's result.
class ArenaSeasonEndRandomTaps : public ArenaRandomTaps {
protected:
    static constexpr int RoundsToTheChampion = sandbox::FirstArenaRound - sandbox::ArenaFinal + 1;
    ArenaSeasonEndRandomTaps() : ArenaRandomTaps(RoundsToTheChampion) {}
};

TEST_P(ArenaRandomTaps, NeitherCrashNorWarn)
{
    Play();
}

TEST_P(ArenaSeasonEndRandomTaps, NeitherCrashNorWarn)
{
    Play();
}

INSTANTIATE_TEST_SUITE_P(Seeds, ArenaRandomTaps, testing::ValuesIn(ChosenSeeds(ArenaSeeds)));
INSTANTIATE_TEST_SUITE_P(Seeds, ArenaSeasonEndRandomTaps, testing::ValuesIn(ChosenSeeds(SeasonEndSeeds)));

} // namespace
} // namespace velmor
