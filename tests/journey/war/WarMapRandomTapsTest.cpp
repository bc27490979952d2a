#include "journey/home/RandomTaps.h"

namespace velmor {
namespace {

using namespace random_taps;

constexpr unsigned GuildWarSeeds[] = {71, 72, 73};
constexpr unsigned FrontierSeeds[] = {74, 75};

/// A player in the middle of a war: home from a launch, he taps the war's timer first, then taps as blindly as
/// anyone, on the map and its windows.
class WarMapRandomTaps : public RandomTaps {
protected:
    virtual const char* Timer() const = 0;

    void ArriveHome() override
    {
        // The server may be refusing or stalling just then: the taps go on from wherever he is.
        if (const Node timer = ui.Find(Timer()))
            ui.TapAt(timer.ScreenRect().Center());
        ui.Step(2);
    }
};

class GuildWarRandomTaps : public WarMapRandomTaps {
protected:
    const char* Timer() const override { return "HomeWarTimers/guildWarTimer"; }
};

class FrontierRandomTaps : public WarMapRandomTaps {
protected:
    const char* Timer() const override { return "HomeWarTimers/tdcTimer"; }
};

TEST_P(GuildWarRandomTaps, NeitherCrashNorWarn)
{
    Play(EnvironmentNumber("VELMOR_RANDOM_TAPS", ShortRunTaps));
}

TEST_P(FrontierRandomTaps, NeitherCrashNorWarn)
{
    Play(EnvironmentNumber("VELMOR_RANDOM_TAPS", ShortRunTaps));
}

INSTANTIATE_TEST_SUITE_P(Seeds, GuildWarRandomTaps, testing::ValuesIn(ChosenSeeds(GuildWarSeeds)));
INSTANTIATE_TEST_SUITE_P(Seeds, FrontierRandomTaps, testing::ValuesIn(ChosenSeeds(FrontierSeeds)));

} // namespace
} // namespace velmor
