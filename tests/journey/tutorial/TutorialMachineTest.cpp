/*
 * Plays the tutorial's step machine against a small step table, with a probe screen to point into
 * and a scripted server that records the saves. The fixture enters home, swaps the table's rows
 * and opens the probe; a test then starts a step, acts through the overlay and checks what was
 * saved. Play goes by the role's saved step and so through its replay, while PlayTutorialStep
 * starts at the very step given. The probe has to be open, or a step that needs it waits with
 * input switched off and at last offers the skip.
 */
#include "app/states/GameStates.h"
#include "data/VelmorSettings.h"
#include "data/ids/ResourceType.h"
#include "data/ids/RewardKind.h"
#include "data/tables/guide/TutorialStepInfo.h"
#include "data/text/TextData.h"
#include "engine/device/Analytics.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Slider.h"
#include "framework/ui/UIController.h"
#include "journey/tutorial/TutorialSaves.h"
#include "state/models/ClientModel.h"
#include "state/models/player/IndexModel.h"
#include "support/ScriptedOutside.h"
#include "support/TableRows.h"
#include "support/ui/Journey.h"
#include "ui_common/GameUI.h"
#include "ui_common/heroes/SelectHeroListFilterUI.h"
#include "ui_common/tutorial/TutorialStepUI.h"

#include <gmock/gmock.h>

namespace velmor {

/// A screen for the step machine to point into.
class TutorialMachineProbeUI final : public UIController {};
VELMOR_CONTROLLER(TutorialMachineProbeUI);
/// One that is seen over it, clear and taking no tap.
class TutorialMachineGlassUI final : public UIController {};
VELMOR_CONTROLLER(TutorialMachineGlassUI);

namespace {

using sandbox::Role;
using testing::ElementsAre;
using testing::ElementsAreArray;

// Serves as the controller's class name, as the path under UI/ and as the root of the node paths
// looked up here, so the three must stay equal.
constexpr const char* Probe = "TutorialMachineProbeUI";
// Stands for the end both as a row's next step and as the number saved when the main chain is
// done. No fixture row has this id.
constexpr int Finished = 1000;
constexpr int Talk = 0;
constexpr int Click = 1;
// Second entry of a click step's params when the first is 1. Step 11 uses 9, past the last of
// these, to be out of range.
enum Region { Build = 0, Remember = 1, Hidden = 2, Locked = 3 };

// One table row in short form. Members from marked on have defaults, so a row can stop early; a
// member added in the middle would shift the values in FixtureSteps.
struct Step {
    int id;
    int type;
    std::vector<int> params;
    int next;
    // 1 makes the step a checkpoint, whose own id is saved once it is done.
    int marked = 0;
    // Where a resume from this step goes on, after the replayParents: step 4 has 5 with parent 2,
    // so it plays 2, then 5. With 0 the step replays itself, as step 3 does.
    int replayStep = 0;
    std::vector<int> replayParents = {};
    std::string text = Probe;
    // Screen that a talk waits for before it speaks: step 14 names the probe and cannot start
    // while that is closed.
    std::string waitFor = "";
};

/// The main chain: a talk, then the probe's button (a checkpoint), its slider, its toggle (a checkpoint) and a last
/// talk. A chain that a screen plays starts at 20.
const Step FixtureSteps[] = {
    {1, Talk, {1}, 2, 0, 0, {}, "Hello {0}."},
    {2, Click, {1, Build}, 3, 1, 3},
    {3, Click, {4}, 4},
    {4, Click, {1, Remember, 1}, 5, 1, 5, {2}},
    {5, Talk, {}, Finished, 0, 5, {}, "Off you go."},
    // Steps that cannot be shown, and where the skip's walk ends from them.
    {6, Click, {1, Hidden}, 7},
    {7, Talk, {}, 8, 0, 0, {}, "Skipped."},
    {8, Click, {1, Build}, Finished, 1, 8},
    {9, Click, {99}, 10},
    {10, Talk, {}, Finished, 0, 0, {}, "The last."},
    {11, Click, {1, 9}, 11},
    {12, Click, {1, Locked}, 13},
    {14, Talk, {}, Finished, 0, 14, {}, "At last.", Probe},
    {15, Talk, {}, 14, 0, 15, {}, "First this."},
    {20, Click, {1, Build}, 21, 1, 21},
    {21, Click, {1, Hidden}, 22},
    {22, Click, {1, Remember}, Finished, 1, 22},
};

class TutorialMachine : public Journey {
protected:
    void SetUp() override
    {
        services.Analytics().Available = true;
        EnterHome();
        // Swapped once home is reached, so the steps that a test plays come from FixtureSteps
        // alone.
        TutorialStepInfo::Clear();
        for (const Step& step : FixtureSteps)
            AddRow<TutorialStepInfo>(step.id, [&](TutorialStepInfo& row) {
                row.Type = step.type;
                row.IntParams = step.params;
                row.NextStep = step.next;
                row.Marked = step.marked;
                row.ReplayStep = step.replayStep;
                row.ReplayParentSteps = step.replayParents;
                row.StrParam = step.text;
                row.WaitForUI = step.waitFor;
            });
        GameUI::Instance().ShowUIOnTop<TutorialMachineProbeUI>(std::string("UI/") + Probe);
        ui.Step();
    }

    /// Starts the main tutorial as a role load does, from that saved step.
    void Play(int savedStep)
    {
        // The role must hold the step before the flow looks at it. 0 is a new role and starts at
        // step 1; another number goes through that step's replay, so Play(4) shows step 2 first.
        Edit([savedStep](Role& role) { role.TutorialStep = savedStep; });
        Flow().LoadTutorialHeroTalk();
        Flow().CheckPlayTutorial();
        ui.Step(2);
    }

    TutorialStepUI& Overlay()
    {
        // A hidden overlay is found as well, which lets Shown() answer false. With none in the
        // tree this throws, so the test fails with a reason.
        for (const Node& child : GameUI::Instance().RootTutorial.Children())
            if (const Weak<TutorialStepUI> found = child.Find<TutorialStepUI>())
                return *found;
        throw std::logic_error("no tutorial overlay");
    }

    bool Shown() { return Overlay().IsActiveInHierarchy(); }

    // Half a second over the ten that a step waits for its target, so a single wait of this length
    // passes the limit.
    static double GiveUpSeconds() { return 10.5; }

    /// Taps the talk, once to end the typing and once more to go on.
    void TalkOn()
    {
        ui.WaitUntil([this] { return Shown() && Overlay().IsTalking(); }, "a talk");
        ui.Tap("TutorialStepUI/buttonTalk");
        ui.Step();
        ui.Tap("TutorialStepUI/buttonTalk");
        ui.Step();
    }

    /// As a player does: at the middle of the highlight, through the blocker.
    void TapHighlight()
    {
        // Two more frames let the highlight settle before its rectangle is read. The tap goes to a
        // screen point, not to the button itself, so it works only if the blocker's hole lies over
        // the target.
        ui.WaitUntil([this] { return Shown() && Overlay().IsMarking(); }, "a marked target");
        ui.Step(2);
        ui.TapAt(ui.Find("TutorialStepUI/touchSpot").ScreenRect().Center());
        ui.Step(2);
    }

    // Read from what the server received, not from the client's model, so a refused save counts
    // too.
    std::vector<int> Saved() { return SavedTutorialSteps(server); }
    std::vector<std::pair<int, int>> ContextSaved() { return SavedContextSteps(server); }

    std::vector<std::string> Events()
    {
        std::vector<std::string> names;
        for (const auto& [name, parameters] : services.Analytics().Events)
            names.push_back(name);
        return names;
    }
};

TEST_F(TutorialMachine, ANewRolePlaysEveryStepAndSavesEachCheckpointsOwnNumber)
{
    Play(0);
    EXPECT_THAT(Events(), ElementsAre(IAnalyticsService::EventTutorialBegin));
    TalkOn();

    TapHighlight();
    // The talk of step 1 is no checkpoint and saved nothing. Step 2 is saved by its own id, not by
    // 3, the step that follows.
    EXPECT_THAT(Saved(), ElementsAre(2));

    // The slider goes on only when it reaches the end.
    ui.WaitUntil([this] { return Overlay().IsMarking(); }, "the slider");
    Slider amount(ui.Find(std::string(Probe) + "/amount"));
    amount.SetValue(0.5);
    ui.Step(2);
    EXPECT_TRUE(Overlay().IsMarking());
    EXPECT_TRUE(ui.Find("TutorialStepUI/transArrowSlider"));
    amount.SetValue(1.0);
    ui.Step(2);

    TapHighlight();
    EXPECT_THAT(Saved(), ElementsAre(2, 4));
    TalkOn();
    ui.WaitUntil([this] { return Saved().size() == 3; }, "the finishing save");
    EXPECT_THAT(Saved(), ElementsAre(2, 4, Finished));
    EXPECT_FALSE(Shown());
    EXPECT_EQ(Client().IndexModel().TutorialStep(), Finished);
    EXPECT_THAT(Events(), ElementsAre(IAnalyticsService::EventTutorialBegin, IAnalyticsService::EventTutorialComplete));
    // ASSERT ends the test here, since back() on an empty list would be undefined.
    ASSERT_FALSE(services.Attribution().Events.empty()) << "the attribution agent hears the end too";
    EXPECT_EQ(services.Attribution().Events.back().first, IAnalyticsService::EventTutorialComplete);
}

TEST_F(TutorialMachine, AResumePlaysTheSavedStepsReplayStepsThenGoesOn)
{
    // Step 4's replay: step 2 (saved again, it is a checkpoint), then 5, then the end.
    Play(4);
    EXPECT_TRUE(Events().empty()) << "a resume is no beginning";
    TapHighlight();
    EXPECT_THAT(Saved(), ElementsAre(2));
    TalkOn();
    ui.WaitUntil([this] { return Saved().size() == 2; }, "the finishing save");
    EXPECT_THAT(Saved(), ElementsAre(2, Finished));
}

TEST_F(TutorialMachine, EachStartForgetsWhatAnEarlierOneLeftToPlay)
{
    // Step 4's replay is stopped at its first step; a resume from step 5 plays only step 5's.
    Play(4);
    ui.WaitUntil([this] { return Overlay().IsMarking(); }, "the replayed step");
    Play(5);
    // One talk must be enough: a step 5 left over from the first replay would speak again and hold
    // back the finishing save.
    TalkOn();
    ui.WaitUntil([this] { return !Saved().empty(); }, "the finishing save");
    EXPECT_THAT(Saved(), ElementsAre(Finished));
}

TEST_F(TutorialMachine, ALogoutWhileAStepWaitsForItsScreenGivesInputBack)
{
    // With the probe gone, step 2 has no screen to point into and stays in its wait.
    GameUI::Instance().ReleaseUI(ui.Find(Probe).Find<UIController>(), false);
    Edit([](Role& role) { role.TutorialStep = 3; });
    Flow().PlayTutorialStep(2);
    ui.Step(3);
    EXPECT_FALSE(Scene::Current().IsInputEnabled());
    // As the role card's way back does: no fade that would switch input on again.
    GameUI::Instance().ForgetPlayer();
    Flow().Relogin();
    Flow().States().Restart(GameState::Login);
    EXPECT_TRUE(Scene::Current().IsInputEnabled());
    EXPECT_FALSE(Shown());
    // Eleven seconds is past the ten after which a routine still running would bring up the
    // blocking overlay.
    ui.Wait(11);
    EXPECT_FALSE(Shown()) << "the routine of the former account has stopped";
}

TEST_F(TutorialMachine, ATalkWhoseScreenDoesNotComeGivesUpToTheSkip)
{
    GameUI::Instance().ReleaseUI(ui.Find(Probe).Find<UIController>(), false);
    // Step 15 speaks without the probe; its next, step 14, is the one that waits for it.
    Play(15);
    TalkOn();
    ui.Wait(3);
    EXPECT_FALSE(Scene::Current().IsInputEnabled()) << "a screen on its way is waited for";
    EXPECT_FALSE(Overlay().IsTalking()) << "the talk before is not left speaking";
    ui.Wait(GiveUpSeconds());
    EXPECT_TRUE(Overlay().IsBlocking()) << "a lost reply must not leave the game free";
    ui.Tap("TutorialStepUI/buttonSkipClickStep");
    // The walk starts at 14, whose next step is the end. With no checkpoint ahead it saves 14, the
    // last step before the end.
    EXPECT_THAT(Saved(), ElementsAre(14));
}

TEST_F(TutorialMachine, ATalkWaitsWithoutLimitForTheRewardShownOverItsScreenToBeClosed)
{
    GameUI::Instance().ShowGiftRewards({{RewardKind::Resource, ResourceType::Gold, 5}});
    Play(15);
    TalkOn();
    ui.Wait(GiveUpSeconds() * 2);
    EXPECT_FALSE(Overlay().IsBlocking()) << "a reward being read is no lost screen";
    ui.Tap("GiftCodeRewardsUI/buttonConfirm");
    TalkOn();
    ui.WaitUntil([this] { return !Saved().empty(); }, "the finishing save");
    EXPECT_THAT(Saved(), ElementsAre(Finished));
}

/// Moves the node aside by a step each frame, as a dialog's slide does: its routine runs after the tutorial's.
Routine Slide(Node node, int frames)
{
    // Twenty frames of 15 units move the node by 300. The node is a parameter by value because the
    // coroutine runs on after the call that made it has returned.
    for (int frame = 1; frame <= frames; ++frame) {
        node.SetOffset({15.0f * static_cast<float>(frame), 0});
        co_await NextFrame();
    }
}

TEST_F(TutorialMachine, TheHoleAndTheHighlightFollowATargetThatSlides)
{
    Flow().PlayTutorialStep(2);
    ui.WaitUntil([this] { return Shown() && Overlay().IsMarking(); }, "a marked target");
    const Node target = ui.Find(std::string(Probe) + "/build");
    RoutineOwner mover;
    mover.StartRoutine(Slide(target, 20));
    // The tolerance of 0.5 is far below one move of 15, so a mark that lags a frame behind its
    // target fails.
    for (int frame = 0; frame < 20; ++frame) {
        ui.Step();
        const Vector2 centre = target.ScreenRect().Center();
        for (const char* mark : {"TutorialStepUI/clipRect", "TutorialStepUI/touchSpot"}) {
            const Vector2 drawn = ui.Find(mark).ScreenRect().Center();
            EXPECT_NEAR(drawn.x, centre.x, 0.5) << mark << " in frame " << frame;
            EXPECT_NEAR(drawn.y, centre.y, 0.5) << mark << " in frame " << frame;
        }
    }
    // Where the slide ends, the tap through the hole still reaches it.
    TapHighlight();
    ui.WaitUntil([this] { return !Saved().empty(); }, "the checkpoint's save");
    EXPECT_THAT(Saved(), ElementsAre(2));
}

TEST_F(TutorialMachine, DataThatNamesNothingGivesUpToTheSkipWhoseWalkStopsInTime)
{
    struct Case {
        int step;
        int saved;
        const char* why;
    };
    // Where each walk ends: 9 goes on to 10, whose next step is the end; 11 stops at itself
    // instead of circling; 12 finds no row 13 and stays at 12.
    const Case cases[] = {
        {9, 10, "an unknown kind; the last step before the end"},
        {11, 11, "a region out of range; a step that leads to itself"},
        {12, 12, "a control that takes no taps; a next step without a row"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.why);
        Flow().PlayTutorialStep(test.step);
        // Three frames are enough, because data that names nothing is given up at once, without
        // the ten seconds that a missing target gets.
        ui.Step(3);
        EXPECT_TRUE(Overlay().IsBlocking());
        EXPECT_TRUE(Scene::Current().IsInputEnabled());
        ui.Tap("TutorialStepUI/buttonSkipClickStep");
        ui.Step();
        // Saves of the earlier cases stay in the list, so only the last one is compared.
        EXPECT_EQ(Saved().back(), test.saved);
        EXPECT_FALSE(ui.Shows("TutorialStepUI/buttonSkipClickStep"));
    }
}

TEST_F(TutorialMachine, AHiddenTargetGivesUpAfterTenSecondsOfPlayAndTheSkipResumesAtTheNextCheckpoint)
{
    // The count in numbers: 5 seconds, then 20 under the loading overlay that add nothing, then 4
    // more make 9, still below ten; the last 2 make 11.
    Flow().PlayTutorialStep(6);
    ui.Wait(5);
    // A reply that keeps the loading overlay up stops the count.
    GameUI::Instance().ShowLoading("", false, false);
    ui.Wait(20);
    EXPECT_FALSE(Overlay().IsBlocking());
    GameUI::Instance().HideLoading();
    ui.Wait(4);
    EXPECT_FALSE(Overlay().IsBlocking());
    ui.Wait(2);
    EXPECT_TRUE(Overlay().IsBlocking());
    ui.Shot("tutorial-blocking");

    ui.Tap("TutorialStepUI/buttonSkipClickStep");
    // From 6 the walk passes 7, which is no checkpoint, and stops at 8.
    EXPECT_THAT(Saved(), ElementsAre(8));
    ui.WaitFor("MessageUI");
    EXPECT_EQ(ui.Read("MessageUI/textTitle"), "Guide");
    EXPECT_EQ(ui.Read("MessageUI/textMessage"), TextData::getClientText(Text::TutorialSkipped));
    ui.Tap("MessageUI/buttonConfirm");
    WaitForState(GameState::Login);
    EXPECT_FALSE(Shown());

    ui.Tap("LoginUI/buttonPlay");
    ResumeToHome();
    GameUI::Instance().ShowUIOnTop<TutorialMachineProbeUI>(std::string("UI/") + Probe);
    TapHighlight();
    ui.WaitUntil([this] { return Saved().size() == 3; }, "the finishing save");
    // The first 8 comes from the skip, the second from the tap after the resume, since step 8
    // replays itself.
    EXPECT_THAT(Saved(), ElementsAre(8, 8, Finished));
}

TEST_F(TutorialMachine, AMarkedTargetThatCanTakeNoTapGivesUpToTheSkip)
{
    const auto markBuild = [this] {
        Flow().PlayTutorialStep(2);
        ui.WaitUntil([this] { return Shown() && Overlay().IsMarking(); }, "a marked target");
    };
    struct Over {
        const char* what;
        const char* path;
        bool newLayer;
        // Whether the screen keeps a tap from reaching the target, and so whether the step must
        // give up.
        bool covers;
    };
    const Over screensOver[] = {
        {"a screen in a layer of its own", "UI/SelectHeroListFilterUI", true, true},
        {"a screen in the same layer", "UI/SelectHeroListFilterUI", false, true},
        {"a clear screen that takes no tap", "UI/TutorialMachineGlassUI", false, false},
    };
    for (const Over& over : screensOver) {
        markBuild();
        auto& cover = GameUI::Instance().ShowUIOnTop<UIController>(over.path, over.newLayer);
        ui.Wait(GiveUpSeconds());
        EXPECT_EQ(Overlay().IsBlocking(), over.covers) << over.what;
        // Released before the next round, or it would still lie over the probe when step 2 is
        // marked again.
        GameUI::Instance().ReleaseUI(&cover, true);
        ui.Step(2);
    }

    markBuild();
    ui.Find(std::string(Probe) + "/build").SetInputEnabled(false);
    ui.Wait(GiveUpSeconds());
    EXPECT_TRUE(Overlay().IsBlocking()) << "switched off";
}

TEST_F(TutorialMachine, AMarkedTargetWaitsWithoutLimitForTheRewardShownOverItToBeClosed)
{
    Flow().PlayTutorialStep(2);
    ui.WaitUntil([this] { return Shown() && Overlay().IsMarking(); }, "a marked target");
    GameUI::Instance().ShowGiftRewards({{RewardKind::Resource, ResourceType::Gold, 5}});
    ui.Wait(GiveUpSeconds() * 2);
    EXPECT_FALSE(Overlay().IsBlocking()) << "a reward being read is no lost target";
    ui.Tap("GiftCodeRewardsUI/buttonConfirm");
    TapHighlight();
    EXPECT_EQ(Flow().PlayingTutorialStep(), 3);
}

TEST_F(TutorialMachine, ARefusedSaveShowsItsErrorAboveTheOverlayAndIsSentAgain)
{
    Play(3);
    // Step 3's replay is step 3 itself: the slider, then the toggle, a checkpoint.
    Slider(ui.Find(std::string(Probe) + "/amount")).SetValue(1.0);
    ui.Step(3);
    // Set only after the slider is done, so the refusal meets the save of step 4, the toggle. Step
    // 3 is no checkpoint and sends none.
    server.RefuseNext(7, "Not saved.");
    TapHighlight();
    ui.WaitFor("MessageUI");
    EXPECT_TRUE(ui.ShowsText("Not saved."));
    ui.Tap("MessageUI/buttonConfirm");
    ui.WaitUntil([this] { return Saved().size() == 2; }, "the second try");
    EXPECT_THAT(Saved(), ElementsAre(4, 4));
    EXPECT_EQ(Client().IndexModel().TutorialStep(), 4);
}

TEST_F(TutorialMachine, SwitchedOffANewRoleIsSavedAsFinishedWithoutAnOverlay)
{
    VelmorSettings::Instance().EnableTutorial = false;
    Play(0);
    ui.Step(3);
    EXPECT_FALSE(Shown());
    EXPECT_THAT(Saved(), ElementsAre(Finished));
    EXPECT_TRUE(Events().empty());
    // The settings are one shared instance, so the switch goes back on for the tests that follow.
    VelmorSettings::Instance().EnableTutorial = true;
}

TEST_F(TutorialMachine, AScreensOwnTutorialSavesByItsOwnCommandAndItsSkipLeavesTheMainOneFinished)
{
    // With 0 saved, the tutorial starts at its first step, which has the same number as the
    // tutorial: 20.
    Edit([](Role& role) { role.ContextTutorials[20] = 0; });
    Flow().CheckPlayContextTutorial(20);
    TapHighlight();
    EXPECT_THAT(ContextSaved(), ElementsAre(std::pair(20, 20)));
    // Step 21 points at the hidden region and gives up; the skip walks on to 22, the next
    // checkpoint, and saves it under tutorial 20.
    ui.Wait(GiveUpSeconds());
    ui.Tap("TutorialStepUI/buttonSkipClickStep");
    ui.Step();
    EXPECT_THAT(ContextSaved(), ElementsAre(std::pair(20, 20), std::pair(20, 22)));
    EXPECT_TRUE(Saved().empty());
    EXPECT_EQ(Client().IndexModel().TutorialStep(), Finished);
}

} // namespace
} // namespace velmor
