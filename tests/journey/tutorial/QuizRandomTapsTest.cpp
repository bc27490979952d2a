#include "journey/home/RandomTaps.h"

namespace velmor::random_taps {
namespace {

constexpr unsigned QuizSeeds[] = {41, 42};

/// A player who has finished the tutorial but not taken its reward: each launch offers the quiz.
class QuizRandomTaps : public RandomTaps {
protected:
    void ArriveHome() override
    {
        if (offered)
            return;
        offered = true;
        Edit([](sandbox::Role& role) { role.GotTutorialReward = false; });
        Restart();
        ResumeToHome();
        ui.WaitFor("TutorialTestUI");
    }

    bool offered = false;
};

TEST_P(QuizRandomTaps, NeitherCrashNorWarn)
{
    Play(EnvironmentNumber("VELMOR_RANDOM_TAPS", ShortRunTaps));
}

INSTANTIATE_TEST_SUITE_P(Seeds, QuizRandomTaps, testing::ValuesIn(ChosenSeeds(QuizSeeds)));

} // namespace
} // namespace velmor::random_taps
