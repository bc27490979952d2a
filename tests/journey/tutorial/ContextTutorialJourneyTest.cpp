/*
 * Plays the tutorials that belong to single screens, one run per row of the table of screens. A
 * run marks the tutorial as unseen in the role, opens the screen, which starts the tutorial, and
 * then takes its steps. The role must therefore be edited before the screen opens. The checks
 * compare the saves sent, the step the client holds and the step being played, where 0 means that
 * none plays.
 */
#include "base/Format.h"
#include "data/ids/BuildingType.h"
#include "data/tables/world/CastleInfo.h"
#include "journey/tutorial/TutorialJourney.h"
#include "state/models/ClientModel.h"
#include "state/models/player/IndexModel.h"

#include <gmock/gmock.h>

namespace velmor {
namespace {

using sandbox::Role;
using testing::ElementsAreArray;

constexpr int Capital = 1;

// The tutorial's number is both the key of its saved step and the number of its chain's first
// step; the tests rely on the two being equal.
struct Screen {
    int tutorial;
    int building; // 0: the profile
    const char* dialog;
};

const Screen Screens[] = {
    {20, BuildingType::House, "HouseUI"},
    {26, BuildingType::TrainingGroup, "TrainingGroupUI"},
    {36, BuildingType::Workshop, "WorkshopUI"},
    {45, BuildingType::Farm, "FarmUI"},
    {101, 0, "SystemUI"},
};

class ContextTutorialJourney : public TutorialJourney, public testing::WithParamInterface<Screen> {
protected:
    /// Today's player, who has not yet seen this screen's tutorial.
    void EnterWithTutorialUnseen(int version = 2001000)
    {
        EnterHome();
        Edit([this, version](Role& role) {
            role.ContextTutorials[GetParam().tutorial] = 0;
            role.TutorialVersion = version;
        });
    }

    void OpenScreen()
    {
        if (GetParam().building == 0) {
            ui.Tap("HomeUI/buttonSystem");
        } else {
            // The home names a castle's control by the castle's type, not by its id, so the type
            // is looked up first.
            ui.Tap(Format("HomeUI/castle{0}", CastleInfo::Get(Capital).Type));
            WaitForState(GameState::Castle);
            ui.Tap(Format("CastleBuildingsDetail/plot{0}", GetParam().building));
        }
        ui.WaitFor(GetParam().dialog);
        ui.Step(3);
    }

    /// Plays to the step `step`, then takes it while its save is held, and tells whether the loading overlay shows.
    bool SaveShowsLoading(int step)
    {
        PlayOn([this, step] { return Flow().PlayingTutorialStep() == step && Waits(); });
        // Held back only once the step waits for its tap: the delay falls on the next request, and
        // an earlier one would use it up.
        server.DelayNext(2);
        TakeStep();
        ui.Step(5);
        return ui.Shows("LoadingUI");
    }

    std::vector<std::pair<int, int>> Expected()
    {
        std::vector<std::pair<int, int>> saves;
        for (const int step : Checkpoints(GetParam().tutorial))
            saves.emplace_back(GetParam().tutorial, step);
        return saves;
    }

    /// The chain's last step before its end.
    int LastStep()
    {
        int step = GetParam().tutorial;
        // The step number 1000 stands for the end, so a chain of 20, 21, 1000 gives 21. Every
        // chain must lead to 1000, or the walk would not stop.
        while (TutorialStepInfo::Get(step).NextStep != 1000)
            step = TutorialStepInfo::Get(step).NextStep;
        return step;
    }
};

TEST_P(ContextTutorialJourney, PlaysOnceCheckpointsQuietlyAndTheEndBehindTheLoadingOverlay)
{
    EnterWithTutorialUnseen();
    OpenScreen();
    EXPECT_EQ(Flow().PlayingTutorialStep(), GetParam().tutorial);
    const std::vector<int> marked = Checkpoints(GetParam().tutorial);
    // The list's last entry is the end, 1000, which is no step to play, so the loop leaves it out:
    // of {a, b, 1000} it plays a and b. The save of the end is checked through the chain's last
    // step instead.
    for (std::size_t i = 0; i + 1 < marked.size(); ++i)
        EXPECT_FALSE(SaveShowsLoading(marked[i])) << "checkpoint " << marked[i];
    EXPECT_TRUE(SaveShowsLoading(LastStep()));
    ui.WaitUntil([this] { return Flow().PlayingTutorialStep() == 0 && !ui.Shows("LoadingUI"); }, "the end");
    EXPECT_THAT(ContextSaved(), ElementsAreArray(Expected()));
    EXPECT_EQ(Client().GetContextTutorialStep(GetParam().tutorial), 1000);
    EXPECT_TRUE(Saved().empty()) << "the main tutorial stays finished";

    ui.CloseWithBack(std::array{GetParam().dialog, "CastleUI"}, "HomeUI");
    OpenScreen();
    ui.Wait(1);
    EXPECT_EQ(Flow().PlayingTutorialStep(), 0) << "played once";
}

TEST_P(ContextTutorialJourney, ResumesFromItsCheckpointAfterARestart)
{
    EnterWithTutorialUnseen();
    OpenScreen();
    const int checkpoint = Checkpoints(GetParam().tutorial).front();
    PlayOn([this] { return !ContextSaved().empty(); });
    // A save that was sent is not yet a step the client holds, so the restart waits for both.
    ui.WaitUntil([this, checkpoint] { return Client().GetContextTutorialStep(GetParam().tutorial) == checkpoint; },
                 "the checkpoint");
    Restart();
    ResumeToHome();
    OpenScreen();
    const TutorialStepInfo& saved = TutorialStepInfo::Get(checkpoint);
    // A replay begins with the parent steps, if there are any: parents {5, 6} with replay step 8
    // start at 5, and no parents start at 8.
    const int first = saved.ReplayParentSteps.empty() ? saved.ReplayStep : saved.ReplayParentSteps.front();
    EXPECT_EQ(Flow().PlayingTutorialStep(), first);
    PlayOn();
    EXPECT_EQ(Client().GetContextTutorialStep(GetParam().tutorial), 1000);
}

// Each marked target must still take its tap after the time in which a step whose target cannot gives up.
TEST_P(ContextTutorialJourney, APlayerWhoLooksLongAtEachTargetIsNeverSentToTheSkip)
{
    EnterWithTutorialUnseen();
    OpenScreen();
    markedSeconds = 12;
    PlayOn();
    EXPECT_EQ(Client().GetContextTutorialStep(GetParam().tutorial), 1000);
}

TEST_P(ContextTutorialJourney, ShowsNothingBeforeItsVersion)
{
    // One below the version the other tests use. The tutorial is still unseen, so only the version
    // can keep it from starting.
    EnterWithTutorialUnseen(2000999);
    OpenScreen();
    ui.Wait(1);
    EXPECT_EQ(Flow().PlayingTutorialStep(), 0);
    EXPECT_FALSE(Shown());
}

// The dialog's name becomes part of the test's name, so each row needs a different one, of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Screens, ContextTutorialJourney, testing::ValuesIn(Screens),
                         [](const auto& info) { return std::string(info.param.dialog); });

} // namespace
} // namespace velmor
