#include "journey/home/RandomTaps.h"

namespace velmor::random_taps {
namespace {

// Seed 8101 once crashed on a war map's badge, drawn before it had a picture.
constexpr FixedSeed QuizSeeds[] = {41, 42, 8101};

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
    Play();
}

INSTANTIATE_TEST_SUITE_P(Seeds, QuizRandomTaps, testing::ValuesIn(ChosenSeeds(QuizSeeds)));

} // namespace
} // namespace velmor::random_taps
