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
        ASSERT_TRUE(quiz);
    }

    void AnswerRightly()
    {
        const bool trueFirst = quiz->TrueFirst().at(static_cast<std::size_t>(quiz->CurrentQuestion()));
        ui.Tap(trueFirst ? "answer1/answerToggle" : "answer2/answerToggle");
        ui.Tap("TutorialTestUI/buttonNext");
    }

    Weak<TutorialTestUI> quiz;
    std::vector<std::pair<bool, int>> submitted;
};

TEST_F(TutorialTestDialog, AShortTableIsAskedWholeAndThePassStaysOpenUntilTheServerTakesIt)
{
    TutorialTestInfo::Clear();
    for (const int id : {4, 9, 11}) {
        AddRow<TutorialTestInfo>(id, [id](TutorialTestInfo& row) {
            row.Question = Format("Question {0}?", id);
            row.TrueAnswer = "Yes";
            row.FalseAnswer = "No";
        });
    }
    Open();
    ui.Tap("TutorialTestUI/buttonBegin");
    const std::vector<int> drawn = quiz->Questions();
    EXPECT_EQ(std::set<int>(drawn.begin(), drawn.end()), (std::set<int>{4, 9, 11}));

    for (int question = 0; question < 3; ++question)
        AnswerRightly();
    EXPECT_TRUE(ui.Shows("objGroupResult"));
    ui.PressBack();
    ui.Tap("TutorialTestUI/buttonClaim");
    EXPECT_THAT(submitted, ElementsAre(Pair(true, TutorialTestUI::Passed)));
    ui.Wait(1);
    EXPECT_TRUE(quiz) << "neither the back key nor the claim closes it";

    quiz->Accept();
    ui.Wait(1);
    EXPECT_FALSE(quiz);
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
    ui.Tap("TutorialTestUI/buttonNext");
    EXPECT_TRUE(ui.Shows("objGroupRetry"));
    EXPECT_THAT(submitted, IsEmpty());
}

} // namespace
} // namespace velmor
