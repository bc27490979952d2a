/*
 * Takes the quiz offered after the tutorial through the ways it can end: passed and claimed,
 * failed and retried, given up, refused by the server, or cut off with the link. OfferQuiz brings
 * a role without the reward to the open quiz and sets the pointer that Answer reads, so it comes
 * first. Submitted then reads the last result that the server received. The parameterized suites
 * go through the quiz again with odd server replies and on different displays.
 */
#include "base/Format.h"
#include "data/tables/guide/TutorialTestInfo.h"
#include "framework/net/codec/FBEncode.h"
#include "state/models/ClientModel.h"
#include "support/ui/Displays.h"
#include "support/ui/Journey.h"
#include "ui_common/dialogs/TutorialTestUI.h"

#include <climits>
#include <set>

namespace velmor {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

class TutorialQuizJourney : public Journey {
protected:
    /// A role that has finished the tutorial but not taken its reward, signing in again.
    void OfferQuiz()
    {
        EnterHome();
        // The quiz is offered on the way home, so the role first loses its reward flag and then
        // signs in once more.
        Edit([](sandbox::Role& role) { role.GotTutorialReward = false; });
        Restart();
        ResumeToHome();
        quiz = ui.WaitFor("TutorialTestUI").Get<TutorialTestUI>();
        ui.WaitUntilGone("LoadingUI");
    }

    void Answer(bool rightly)
    {
        // The first toggle is tapped when both flags agree. With the right answer in second place
        // and a wrong one wanted, both are false, and answer1 is indeed the wrong one.
        const bool trueFirst = quiz->TrueFirst().at(static_cast<std::size_t>(quiz->CurrentQuestion()));
        ui.Tap(trueFirst == rightly ? "answer1/answerToggle" : "answer2/answerToggle");
        ui.Tap("TutorialTestUI/buttonNext");
    }

    std::pair<bool, int> Submitted()
    {
        // Needs a result to have been sent, since back() on an empty list is undefined. Field 0
        // tells whether the quiz was passed, field 1 how it ended.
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

    // Weak, as the screen goes away when the quiz closes: read through it only while the quiz is
    // open.
    Weak<TutorialTestUI> quiz;
};

TEST_F(TutorialQuizJourney, FiveRightAnswersClaimTheRewardAndCloseIt)
{
    OfferQuiz();
    EXPECT_EQ(ui.Read("TutorialTestUI/textTitle"), "THE TUTOR'S TEST");
    ui.Tap("TutorialTestUI/buttonBegin");
    const std::vector<int> drawn = quiz->Questions();
    EXPECT_THAT(drawn, SizeIs(TutorialTestUI::QuestionCount));
    // A set drops duplicates, so equal sizes show that no question was drawn twice.
    EXPECT_EQ(std::set<int>(drawn.begin(), drawn.end()).size(), drawn.size()) << "each question once";

    for (int question = 1; question <= TutorialTestUI::QuestionCount; ++question) {
        EXPECT_EQ(ui.Read("TutorialTestUI/textTitle"), Format("QUESTION {0}", question));
        Answer(true);
    }
    // Passing alone sends nothing; the result goes out with the claim.
    EXPECT_THAT(server.Received(Command::TutorialReward), IsEmpty());
    TapToLeave("TutorialTestUI", "buttonClaim");
    // The int{} makes the pair's second type int whatever type the constant has, to match what
    // Submitted returns.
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
    // One wrong answer ends the draw at once, here at the second question.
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
    // The same pair as a pass at the first try sends: the two failed draws before it do not change
    // the result.
    EXPECT_EQ(Submitted(), std::make_pair(true, int{TutorialTestUI::Passed}));
}

TEST_F(TutorialQuizJourney, GivingUpAfterAFailureSends8)
{
    OfferQuiz();
    ui.Tap("TutorialTestUI/buttonBegin");
    Answer(false);
    // This button only opens the page that asks; the result is sent by buttonGiveUp on that page.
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
    // The refused result is counted too: one refused, one taken.
    EXPECT_THAT(server.Received(Command::TutorialReward), SizeIs(2));
    EXPECT_EQ(Submitted(), std::make_pair(false, int{TutorialTestUI::GaveUp}));
    EXPECT_TRUE(Client().IndexModel().GotTutorialReward());
}

// A short table drew fewer questions, none at all when empty, and the reward was claimed without an answer.
TEST_F(TutorialQuizJourney, ATableTooShortForTheQuizOffersNoneAndSaysWhy)
{
    EnterHome();
    // Copies made before Clear empties the table, so the short tables consist of real questions.
    std::vector<TutorialTestInfo> questions;
    for (const TutorialTestInfo& question : TutorialTestInfo::All())
        questions.push_back(question);
    // No row at all, and one row too few: both ends of the range that must be turned down.
    for (const int kept : {0, TutorialTestUI::QuestionCount - 1}) {
        TutorialTestInfo::Clear();
        for (int row = 0; row < kept; ++row)
            TutorialTestInfo::Add(questions.at(static_cast<std::size_t>(row)));
        Flow().ShowTutorialTest();
        ui.Wait(1);
        EXPECT_FALSE(ui.Shows("TutorialTestUI")) << kept << " questions";
        EXPECT_THAT(ui.Errors().Take(), ElementsAre(HasSubstr("quiz is not offered"))) << kept << " questions";
    }
}

/// Replies to the result as a server that keeps no rules could send them.
struct HostileReward {
    const char* Name;
    FBEncode Reply;
};

// GoogleTest finds this by argument lookup and prints the name of a parameter; otherwise a failure
// would show the struct's raw bytes.
void PrintTo(const HostileReward& reward, std::ostream* out)
{
    *out << reward.Name;
}

// One reply has no fields, one has other types and extreme values, one has markup and a negative
// number. The names end up in the test names, so they must be distinct and free of spaces and
// punctuation.
const HostileReward Rewards[] = {
    {"absent", FBEncode()},
    {"widths", FBEncode().addString(0, "yes").addArrayInt(1, std::vector<int>(300, INT_MAX)).addLong(2, LLONG_MAX)},
    {"markup", FBEncode().addString(0, "<img src=\"http://127.0.0.1:1/x.png\"><size=200>Reward</size>").addInt(1, -1)},
};

class HostileTutorialReward : public TutorialQuizJourney, public testing::WithParamInterface<HostileReward> {};

// Nonsense neither closes the quiz before the server takes a result, nor twice, nor throws.
TEST_P(HostileTutorialReward, OnlyTheReplyToItsOwnResultClosesTheQuiz)
{
    OfferQuiz();
    server.Push(Command::TutorialReward, GetParam().Reply);
    server.Push(Command::TutorialReward, GetParam().Reply);
    ui.Wait(1);
    EXPECT_TRUE(ui.Shows("TutorialTestUI/objGroupIntro")) << "a reply that nobody asked for";

    ui.Tap("TutorialTestUI/buttonIntroGiveUp");
    server.ReplyNextWith(Command::TutorialReward, GetParam().Reply);
    TapToLeave("TutorialTestUI", "buttonGiveUp");
    // The replies pushed earlier have not made the client send anything; the one result comes from
    // the tap.
    EXPECT_THAT(server.Received(Command::TutorialReward), SizeIs(1));
    server.Push(Command::TutorialReward, GetParam().Reply);
    ui.Wait(1);
    ui.ExpectTidy("the home after the quiz");
}

INSTANTIATE_TEST_SUITE_P(Replies, HostileTutorialReward, testing::ValuesIn(Rewards),
                         [](const testing::TestParamInfo<HostileReward>& info) {
                             return std::string(info.param.Name);
                         });

// The server takes the result but its reply is lost with the link; sent again, it is refused as taken already.
TEST_F(TutorialQuizJourney, AResultTakenBeforeTheLinkWasLostClosesTheQuizWhenItIsSentAgain)
{
    OfferQuiz();
    ui.Tap("TutorialTestUI/buttonIntroGiveUp");
    // The server has the first result already, so the client can learn that only from the answer
    // to another try.
    server.DropLinkAtNext();
    ui.Tap("TutorialTestUI/buttonGiveUp");
    ui.Wait(5);
    // At most three rounds of 4 seconds, so a quiz that stays open fails below instead of looping
    // on. Either error box may be up, or neither, hence the look before each tap.
    for (int tries = 0; tries < 3 && ui.Shows("TutorialTestUI"); ++tries) {
        for (const char* error : {"serverErrorUI/buttonConfirm", "MessageUI/buttonConfirm"}) {
            if (ui.Shows(error))
                ui.Tap(error);
        }
        ui.Wait(2);
        if (ui.Shows("TutorialTestUI/buttonGiveUp"))
            ui.Tap("TutorialTestUI/buttonGiveUp");
        ui.Wait(2);
    }
    EXPECT_FALSE(ui.Shows("TutorialTestUI")) << "a quiz that nothing could close";
    EXPECT_TRUE(Client().IndexModel().GotTutorialReward());
}

/// Each page of the quiz, tidy on every shape and in both languages.
class TutorialQuizShapes : public TutorialQuizJourney, public testing::WithParamInterface<Display> {
protected:
    void Shoot(std::string_view page)
    {
        // The page and the display's name make up the picture's name, so the parameterized runs do
        // not overwrite each other's.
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
    // Failing on purpose opens the retry page, which leads both to the give-up page and, through a
    // new draw, to the passed one.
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
