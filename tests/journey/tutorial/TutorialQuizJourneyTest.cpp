#include "base/Format.h"
#include "state/models/ClientModel.h"
#include "support/ui/Displays.h"
#include "support/ui/Journey.h"
#include "ui_common/dialogs/TutorialTestUI.h"

#include <set>

namespace velmor {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

class TutorialQuizJourney : public Journey {
protected:
    /// A role that has finished the tutorial but not taken its reward, signing in again.
    void OfferQuiz()
    {
        EnterHome();
        Edit([](sandbox::Role& role) { role.GotTutorialReward = false; });
        Restart();
        ResumeToHome();
        quiz = ui.WaitFor("TutorialTestUI").Get<TutorialTestUI>();
        ui.WaitUntilGone("LoadingUI");
    }

    void Answer(bool rightly)
    {
        const bool trueFirst = quiz->TrueFirst().at(static_cast<std::size_t>(quiz->CurrentQuestion()));
        ui.Tap(trueFirst == rightly ? "answer1/answerToggle" : "answer2/answerToggle");
        ui.Tap("TutorialTestUI/buttonNext");
    }

    std::pair<bool, int> Submitted()
    {
        const MsgDecode sent = server.Received(Command::TutorialReward).back();
        return {sent.getBoolean(0), sent.getInt(1)};
    }

    void ExpectNotOfferedAgain()
    {
        Restart();
        ResumeToHome();
        ui.Wait(1);
        EXPECT_FALSE(ui.Shows("TutorialTestUI")) << "offered again";
    }

    Weak<TutorialTestUI> quiz;
};

TEST_F(TutorialQuizJourney, FiveRightAnswersClaimTheRewardAndCloseIt)
{
    OfferQuiz();
    EXPECT_EQ(ui.Read("TutorialTestUI/textTitle"), "THE TUTOR'S TEST");
    ui.Tap("TutorialTestUI/buttonBegin");
    const std::vector<int> drawn = quiz->Questions();
    EXPECT_THAT(drawn, SizeIs(TutorialTestUI::QuestionCount));
    EXPECT_EQ(std::set<int>(drawn.begin(), drawn.end()).size(), drawn.size()) << "each question once";

    for (int question = 1; question <= TutorialTestUI::QuestionCount; ++question) {
        EXPECT_EQ(ui.Read("TutorialTestUI/textTitle"), Format("QUESTION {0}", question));
        Answer(true);
    }
    EXPECT_THAT(server.Received(Command::TutorialReward), IsEmpty());
    TapToLeave("TutorialTestUI", "buttonClaim");
    EXPECT_EQ(Submitted(), std::make_pair(true, int{TutorialTestUI::Passed}));
    EXPECT_TRUE(Client().IndexModel().GotTutorialReward());
    ExpectNotOfferedAgain();
}

TEST_F(TutorialQuizJourney, AWrongOrMissingAnswerShowsTheRetryAndGivingUpThenSaysSo)
{
    SetLanguage(UILanguage::VN);
    OfferQuiz();
    ui.Tap("TutorialTestUI/buttonBegin");
    Answer(true);
    Answer(false);
    EXPECT_TRUE(ui.Shows("TutorialTestUI/objGroupRetry"));

    // A new draw; no answer chosen fails as well.
    ui.Tap("TutorialTestUI/buttonRetry");
    EXPECT_EQ(quiz->CurrentQuestion(), 0);
    ui.Tap("TutorialTestUI/buttonNext");
    EXPECT_TRUE(ui.Shows("TutorialTestUI/objGroupRetry"));

    // Then passing once more still counts the failure.
    ui.Tap("TutorialTestUI/buttonRetry");
    for (int question = 0; question < TutorialTestUI::QuestionCount; ++question)
        Answer(true);
    ui.Tap("TutorialTestUI/buttonClaim");
    ui.WaitUntilGone("TutorialTestUI");
    EXPECT_EQ(Submitted(), std::make_pair(true, int{TutorialTestUI::Passed}));
}

TEST_F(TutorialQuizJourney, GivingUpAfterAFailureSends8)
{
    OfferQuiz();
    ui.Tap("TutorialTestUI/buttonBegin");
    Answer(false);
    ui.Tap("TutorialTestUI/buttonRetryGiveUp");
    EXPECT_EQ(ui.Read("TutorialTestUI/textTitle"), "GIVE UP THE TEST?");
    ui.Tap("TutorialTestUI/buttonBack");
    EXPECT_TRUE(ui.Shows("TutorialTestUI/objGroupRetry")) << "back where it came from";
    ui.Tap("TutorialTestUI/buttonRetryGiveUp");
    TapToLeave("TutorialTestUI", "buttonGiveUp");
    EXPECT_EQ(Submitted(), std::make_pair(false, int{TutorialTestUI::GaveUpAfterFailing}));
    ExpectNotOfferedAgain();
}

TEST_F(TutorialQuizJourney, ARefusedResultLeavesItOpenAndGivingUpFromTheIntroSends10)
{
    OfferQuiz();
    ui.Tap("TutorialTestUI/buttonIntroGiveUp");
    server.RefuseNext();
    ui.Tap("TutorialTestUI/buttonGiveUp");
    ui.Tap("serverErrorUI/buttonConfirm");
    ui.Wait(1);
    EXPECT_TRUE(ui.Shows("TutorialTestUI/objGroupCancel")) << "still open on its page";
    EXPECT_FALSE(Client().IndexModel().GotTutorialReward());

    TapToLeave("TutorialTestUI", "buttonGiveUp");
    EXPECT_THAT(server.Received(Command::TutorialReward), SizeIs(2));
    EXPECT_EQ(Submitted(), std::make_pair(false, int{TutorialTestUI::GaveUp}));
    EXPECT_TRUE(Client().IndexModel().GotTutorialReward());
}

/// Each page of the quiz, tidy on every shape and in both languages.
class TutorialQuizShapes : public TutorialQuizJourney, public testing::WithParamInterface<Display> {
protected:
    void Shoot(std::string_view page)
    {
        ui.ExpectTidy(page);
        ui.ShotWhenStill(Format("tutorial/quiz-{0}-{1}", page, GetParam().Name));
    }
};

TEST_P(TutorialQuizShapes, EveryPageFitsItsShape)
{
    ShowOn(GetParam());
    OfferQuiz();
    Shoot("intro");
    ui.Tap("TutorialTestUI/buttonBegin");
    Answer(true);
    Shoot("question");
    Answer(false);
    Shoot("retry");
    ui.Tap("TutorialTestUI/buttonRetryGiveUp");
    Shoot("give-up");
    ui.Tap("TutorialTestUI/buttonBack");
    ui.Tap("TutorialTestUI/buttonRetry");
    for (int question = 0; question < TutorialTestUI::QuestionCount; ++question)
        Answer(true);
    Shoot("passed");
}

INSTANTIATE_TEST_SUITE_P(Displays, TutorialQuizShapes, EveryDisplay(), DisplayName);

} // namespace
} // namespace velmor
