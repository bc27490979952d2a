/*
 * Plays the tutorial quiz by tapping through it and checks when it reports a pass, when it offers
 * a retry and when it closes. The tests fill the question table, open the dialog, answer, then
 * look at the result group on show and at the recorded submissions. The fixture holds the dialog
 * weakly, so the handle turning false is the proof that it closed.
 */
#include "base/Format.h"
#include "data/tables/guide/TutorialTestInfo.h"
#include "support/TableRows.h"
#include "support/ui/CommonUi.h"
#include "ui_common/dialogs/OpenDialog.h"
#include "ui_common/dialogs/TutorialTestUI.h"

#include <gmock/gmock.h>

#include <set>

namespace velmor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

class TutorialTestDialog : public CommonUi {
protected:
    void Open()
    {
        OpenDialog<TutorialTestUI>(
            "UI/TutorialTestUI", Owned([this](TutorialTestUI& dialog) {
                quiz = dialog;
                dialog.Setup(Owned([this](bool passed, int status) { submitted.emplace_back(passed, status); }));
            }));
        ui.Step();
        // A failed assertion here leaves just this helper, and the calling test runs on.
        ASSERT_TRUE(quiz);
    }

    void FillTable(const std::set<int>& ids)
    {
        // Rows from earlier setup are cleared first, so the table holds exactly the given ids, or
        // nothing for an empty set.
        TutorialTestInfo::Clear();
        for (const int id : ids) {
            AddRow<TutorialTestInfo>(id, [id](TutorialTestInfo& row) {
                row.Question = Format("Question {0}?", id);
                row.TrueAnswer = "Yes";
                row.FalseAnswer = "No";
            });
        }
    }

    void AnswerRightly()
    {
        // The right answer may stand in either place, and the dialog tells per question whether it
        // comes first.
        const bool trueFirst = quiz->TrueFirst().at(static_cast<std::size_t>(quiz->CurrentQuestion()));
        ui.Tap(trueFirst ? "answer1/answerToggle" : "answer2/answerToggle");
        ui.Tap("TutorialTestUI/buttonNext");
    }

    Weak<TutorialTestUI> quiz;
    std::vector<std::pair<bool, int>> submitted;
};

TEST_F(TutorialTestDialog, AFullTableIsAskedWholeAndThePassStaysOpenUntilTheServerTakesIt)
{
    const std::set<int> ids{4, 9, 11, 15, 20};
    FillTable(ids);
    Open();
    ui.Tap("TutorialTestUI/buttonBegin");
    const std::vector<int> drawn = quiz->Questions();
    // Compared as sets, so the order in which the questions are drawn does not matter.
    EXPECT_EQ(std::set<int>(drawn.begin(), drawn.end()), ids);

    for (int question = 0; question < TutorialTestUI::QuestionCount; ++question)
        AnswerRightly();
    EXPECT_TRUE(ui.Shows("objGroupResult"));
    ui.PressBack();
    ui.Tap("TutorialTestUI/buttonClaim");
    // Exactly one entry after both actions: the back key submits nothing and the claim submits
    // once.
    EXPECT_THAT(submitted, ElementsAre(Pair(true, TutorialTestUI::Passed)));
    ui.Wait(1);
    EXPECT_TRUE(quiz) << "neither the back key nor the claim closes it";

    quiz->Accept();
    ui.Wait(1);
    EXPECT_FALSE(quiz);
}

// A table too short for the quiz is not offered; opened all the same, it never reaches the reward.
TEST_F(TutorialTestDialog, AShortTableAnsweredThroughNeverReachesThePass)
{
    for (const std::set<int>& ids : {std::set<int>{}, std::set<int>{4, 9, 11}}) {
        SCOPED_TRACE(Format("{0} questions", ids.size()));
        FillTable(ids);
        EXPECT_FALSE(TutorialTestUI::HasEnoughQuestions());
        Open();
        ui.Tap("TutorialTestUI/buttonBegin");
        // With the empty table this loop does not run, so tapping Begin alone must already end at
        // the retry group.
        for (std::size_t question = 0; question < ids.size(); ++question)
            AnswerRightly();
        EXPECT_FALSE(ui.Shows("objGroupResult"));
        EXPECT_TRUE(ui.Shows("objGroupRetry"));
        quiz->Accept();
        ui.Wait(1);
    }
    // The list gathers both rounds, so one check at the end covers them.
    EXPECT_THAT(submitted, IsEmpty());
}

TEST_F(TutorialTestDialog, TheTwoAnswersAreOneChoiceAndNoneChosenFails)
{
    Open();
    ui.Tap("TutorialTestUI/buttonBegin");
    ui.Tap("answer1/answerToggle");
    ui.Tap("answer2/answerToggle");
    EXPECT_FALSE(Toggle(ui.Find("answer1/answerToggle")).IsOn());
    ui.Tap("answer2/answerToggle");
    EXPECT_FALSE(Toggle(ui.Find("answer2/answerToggle")).IsOn()) << "a second tap takes the choice back";
    // The second tap on answer 2 left neither toggle on, so this moves on without an answer.
    ui.Tap("TutorialTestUI/buttonNext");
    EXPECT_TRUE(ui.Shows("objGroupRetry"));
    EXPECT_THAT(submitted, IsEmpty());
}

} // namespace
} // namespace velmor
