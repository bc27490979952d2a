/*
 * Plays the main tutorial with a new role from step 1 to its end at 1000, and compares the saves,
 * the client's step and the analytics events with what the tables and a single playthrough call
 * for. Three tests share that run and differ only in the language or the time spent at each
 * target, set before it starts. The last one closes the game twice after a checkpoint and follows
 * which steps are replayed.
 */
#include "engine/device/Analytics.h"
#include "journey/tutorial/TutorialJourney.h"
#include "state/models/ClientModel.h"
#include "state/models/player/IndexModel.h"

#include <gmock/gmock.h>

namespace velmor {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::ElementsAreArray;

class MainTutorialJourney : public TutorialJourney {
protected:
    void PlaysToTheEnd()
    {
        EnterAsNewRole();
        EXPECT_EQ(Flow().PlayingTutorialStep(), 1);
        PlayOn();
        EXPECT_THAT(Saved(), ElementsAreArray(Checkpoints(1)));
        EXPECT_EQ(Client().IndexModel().TutorialStep(), 1000);
        // The whole list in order: a second beginning or completion would fail here.
        EXPECT_THAT(Events(),
                    ElementsAre(IAnalyticsService::EventTutorialBegin, IAnalyticsService::EventTutorialComplete));
        EXPECT_THAT(Events(true), Contains(IAnalyticsService::EventTutorialComplete));
        ui.WaitFor("TutorialTestUI");
    }
};

TEST_F(MainTutorialJourney, ANewRolePlaysFromTheIntroToTheQuiz)
{
    PlaysToTheEnd();
}

TEST_F(MainTutorialJourney, ANewVietnameseRolePlaysFromTheIntroToTheQuiz)
{
    SetLanguage(UILanguage::VN);
    PlaysToTheEnd();
}

// Each marked target must still take its tap after the time in which a step whose target cannot gives up.
TEST_F(MainTutorialJourney, APlayerWhoLooksLongAtEachTargetIsNeverSentToTheSkip)
{
    markedSeconds = 12;
    PlaysToTheEnd();
}

TEST_F(MainTutorialJourney, ClosedAfterACheckpointAndAgainMidResumeItReplaysThatCheckpointsStepsOnly)
{
    EnterAsNewRole();
    const int checkpoint = Checkpoints(1).front();
    PlayOn([this] { return !Saved().empty(); });
    ui.WaitUntil([this, checkpoint] { return Client().IndexModel().TutorialStep() == checkpoint; }, "the save");

    // A copy: a restart loads the tables again.
    const TutorialStepInfo saved = TutorialStepInfo::Get(checkpoint);
    std::vector<int> replay(saved.ReplayParentSteps.begin(), saved.ReplayParentSteps.end());
    replay.push_back(saved.ReplayStep);
    // The second closing comes after one replayed step, so at least one more must remain for it to
    // fall in the middle of the resume.
    ASSERT_GE(replay.size(), 2u);
    for (int closed = 0; closed < 2; ++closed) {
        Restart([this] { services.Analytics().Available = true; });
        ResumeToHome();
        ui.WaitUntil([this] { return Waits(); }, "the resume");
        // The same first step both times: taking a replayed step must not move the point from
        // which the next start resumes.
        EXPECT_EQ(Flow().PlayingTutorialStep(), replay.front()) << "closed " << closed;
        // The second time it is closed after the first replayed step.
        if (closed == 0)
            TakeStep();
    }
    std::vector<int> played;
    // The condition is asked many times during one step, so a number is noted only when it
    // changes. With a replay of 3, 4, 6 it stops once a fourth number, say 7, is noted; that one
    // is dropped from the list, and the game still stands at it for the check of the next step.
    PlayOn([&] {
        const int step = Flow().PlayingTutorialStep();
        if (played.empty() || played.back() != step)
            played.push_back(step);
        return played.size() > replay.size();
    });
    played.pop_back();
    EXPECT_THAT(played, ElementsAreArray(replay));
    EXPECT_EQ(Flow().PlayingTutorialStep(), TutorialStepInfo::Get(replay.back()).NextStep) << "then it goes on";
    EXPECT_TRUE(Events().empty()) << "a resume is no beginning";
    PlayOn();
    EXPECT_EQ(Client().IndexModel().TutorialStep(), 1000);
}

} // namespace
} // namespace velmor
