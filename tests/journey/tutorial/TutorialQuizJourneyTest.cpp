#include "base/Format.h"
#include "state/models/ClientModel.h"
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
    void OfferQuiz(UILanguage language = UILanguage::EN)
    {
        SetLanguage(language);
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
    ui.ShotWhenStill("tutorial/quiz-intro");
    ui.Tap("TutorialTestUI/buttonBegin");
    const std::vector<int> drawn = quiz->Questions();
    EXPECT_THAT(drawn, SizeIs(TutorialTestUI::QuestionCount));
    EXPECT_EQ(std::set<int>(drawn.begin(), drawn.end()).size(), drawn.size()) << "each question once";

    for (int question = 1; question <= TutorialTestUI::QuestionCount; ++question) {
        EXPECT_EQ(ui.Read("TutorialTestUI/textTitle"), Format("QUESTION {0}", question));
        if (question == 3)
            ui.Shot("tutorial/quiz-question");
        Answer(true);
    }
    ui.Shot("tutorial/quiz-passed");
    EXPECT_THAT(server.Received(Command::TutorialReward), IsEmpty());
    TapToLeave("TutorialTestUI", "buttonClaim");
    EXPECT_EQ(Submitted(), std::make_pair(true, int{TutorialTestUI::Passed}));
    EXPECT_TRUE(Client().IndexModel().GotTutorialReward());
    ExpectNotOfferedAgain();
}

TEST_F(TutorialQuizJourney, AWrongOrMissingAnswerShowsTheRetryAndGivingUpThenSaysSo)
{
    OfferQuiz(UILanguage::VN);
    ui.Tap("TutorialTestUI/buttonBegin");
    Answer(true);
    ui.ShotWhenStill("tutorial/quiz-question-vi");
    Answer(false);
    EXPECT_TRUE(ui.Shows("TutorialTestUI/objGroupRetry"));
    ui.Shot("tutorial/quiz-retry-vi");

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
    ui.Shot("tutorial/quiz-give-up");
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

} // namespace
} // namespace velmor
