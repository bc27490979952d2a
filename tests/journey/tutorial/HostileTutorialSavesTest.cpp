#include "framework/net/codec/FBEncode.h"
#include "journey/tutorial/TutorialJourney.h"
#include "state/models/ClientModel.h"
#include "state/models/player/IndexModel.h"

#include <gmock/gmock.h>

#include <climits>

namespace velmor {
namespace {

using sandbox::Role;

/// Replies to the tutorials' saves as a server that keeps no rules could send them.
struct HostileSave {
    const char* Name;
    FBEncode Reply;
};

void PrintTo(const HostileSave& save, std::ostream* out)
{
    *out << save.Name;
}

const HostileSave Saves[] = {
    {"absent", FBEncode()},
    {"widths", FBEncode().addString(0, "step").addArrayInt(1, std::vector<int>(300, INT_MAX)).addLong(2, LLONG_MAX)},
    {"markup", FBEncode().addString(0, "<img src=\"http://127.0.0.1:1/x.png\"><size=200>Saved</size>").addInt(1, -1)},
    {"huge", FBEncode().addInt(0, INT_MAX).addInt(1, INT_MIN)},
};

class HostileTutorialSaves : public TutorialJourney, public testing::WithParamInterface<HostileSave> {};

// Nonsense in the replies, or replies nobody asked for, neither stop the tutorial nor throw.
TEST_P(HostileTutorialSaves, TheMainTutorialPlaysOnToItsEnd)
{
    EnterAsNewRole();
    server.Push(Command::SaveTutorialStep, GetParam().Reply);
    server.Push(Command::SaveContextTutorial, GetParam().Reply);
    server.ReplyNextWith(Command::SaveTutorialStep, GetParam().Reply);
    PlayOn([this] { return !Saved().empty(); });
    server.Push(Command::SaveTutorialStep, GetParam().Reply);
    server.Push(Command::SaveTutorialStep, GetParam().Reply);
    PlayOn();
    EXPECT_EQ(Saved().back(), 1000);
    ui.WaitFor("TutorialTestUI");
}

TEST_P(HostileTutorialSaves, AScreensTutorialPlaysOnToItsEnd)
{
    EnterHome();
    Edit([](Role& role) { role.ContextTutorials[101] = 0; });
    ui.Tap("HomeUI/buttonSystem");
    ui.WaitFor("SystemUI");
    server.ReplyNextWith(Command::SaveContextTutorial, GetParam().Reply);
    server.Push(Command::SaveContextTutorial, GetParam().Reply);
    PlayOn([this] { return !ContextSaved().empty(); });
    server.Push(Command::SaveContextTutorial, GetParam().Reply);
    server.ReplyNextWith(Command::SaveContextTutorial, GetParam().Reply);
    PlayOn();
    EXPECT_EQ(ContextSaved().back(), std::make_pair(101, 1000));
    ui.WaitUntilGone("LoadingUI");
    ui.ExpectTidy("the profile after its tutorial");
}

INSTANTIATE_TEST_SUITE_P(Replies, HostileTutorialSaves, testing::ValuesIn(Saves),
                         [](const auto& info) { return std::string(info.param.Name); });

class TutorialOverALostLink : public TutorialJourney {
protected:
    // The steps that recruit under a hero, and that open the guild board.
    static constexpr int Recruit = 12;
    static constexpr int OpenGuild = 76;
    /// Longer than the send time-out, after which the request layer reports the link lost.
    static constexpr double TimeOut = 40;

    /// Plays up to that step and uses its target with the reply lost, then answers the error that follows.
    void LoseTheReplyOf(int step)
    {
        EnterAsNewRole();
        PlayOn([this, step] { return Flow().PlayingTutorialStep() == step && Waits(); });
        server.DropNext();
        TakeStep();
        ui.WaitFor("netErrorUI", TimeOut);
    }
};

TEST_F(TutorialOverALostLink, AStepWaitsBehindTheErrorAndPlaysOnAfterTheRetry)
{
    EnterAsNewRole();
    const int checkpoint = Checkpoints(1).front();
    PlayOn([this, checkpoint] { return Flow().PlayingTutorialStep() == checkpoint && Waits(); });
    server.DropLinkAtNext();
    TakeStep();
    // The player reads the error for longer than a step may wait for its screen.
    ui.WaitFor("netErrorUI");
    ui.Wait(15);
    EXPECT_FALSE(Overlay().IsBlocking()) << "gave up behind the error";
    ui.Tap("netErrorUI/buttonConfirm");
    PlayOn();
    EXPECT_EQ(Client().IndexModel().TutorialStep(), 1000);
}

// In the frame between the retry's loading overlay and the next step, input was back for the whole game, and a tap
// opened a dialog over that step's screen, which then nothing could close.
TEST_F(TutorialOverALostLink, AnErrorAnsweredBetweenStepsLetsNoTapReachTheScreenBeneath)
{
    LoseTheReplyOf(Recruit);
    const Vector2 sort = ui.Find("heroSelectList/buttonFilter").ScreenRect().Center();
    ui.Tap("netErrorUI/buttonConfirm");
    // The player taps the sort button each frame from when the retry's loading overlay is gone.
    for (int frame = 0; frame < 600 && !Waits(); ++frame) {
        if (!ui.Shows("LoadingUI"))
            ui.TapAt(sort);
        ui.Step();
    }
    ui.Wait(1);
    EXPECT_FALSE(ui.Shows("SelectHeroListFilterUI")) << "a tap went through";
    PlayOn();
    EXPECT_EQ(Client().IndexModel().TutorialStep(), 1000);
}

TEST_F(TutorialOverALostLink, AScreenThatNeverLoadsLeavesOnlyTheSkipAndASignInResumesAtTheCheckpoint)
{
    LoseTheReplyOf(OpenGuild);
    const int saved = Client().IndexModel().TutorialStep();
    ui.Tap("netErrorUI/buttonConfirm");
    ui.Wait(15);
    EXPECT_FALSE(ui.Shows("GuildSceneUI"));
    EXPECT_TRUE(Shown() && Overlay().IsBlocking()) << "the game was left free";
    EXPECT_TRUE(ui.Takes("TutorialStepUI/buttonSkipClickStep"));
    ui.Render();
    ui.Shot("tutorial/gave-up-after-time-out");

    ExpectResumeFrom(saved);
    PlayOn();
    EXPECT_EQ(Client().IndexModel().TutorialStep(), 1000);
}

} // namespace
} // namespace velmor
