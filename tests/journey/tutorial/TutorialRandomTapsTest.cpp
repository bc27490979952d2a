#include "journey/home/RandomTaps.h"

namespace velmor {
namespace {

using namespace random_taps;

constexpr unsigned Seeds[] = {41, 42, 43};

/// A new player, with the tutorial ahead: the taps meet its overlay first, and after it the quiz, the chapter quests'
/// guide and the screens' own tutorials. The taps stay blind.
class TutorialRandomTaps : public RandomTaps {
protected:
    TutorialRandomTaps()
    {
        server.WithWorld([](sandbox::World& world) { world.SkipTutorial = false; });
    }
};

TEST_P(TutorialRandomTaps, NeitherCrashNorWarn)
{
    Play(EnvironmentNumber("VELMOR_RANDOM_TAPS", ShortRunTaps));
}

INSTANTIATE_TEST_SUITE_P(Seeds, TutorialRandomTaps, testing::ValuesIn(ChosenSeeds(Seeds)));

} // namespace
} // namespace velmor
