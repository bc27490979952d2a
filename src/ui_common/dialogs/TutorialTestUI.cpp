/*
 * Runs a quiz dialog as five pages, of which one is active at a time. Setup stores the submit
 * callback and opens the intro; DoTest draws a fresh set of questions, and ShowNextQuestion first
 * checks the answer on screen, then moves on to another question, the result page or the retry
 * page. listQuestions and listAnswer are parallel, and currentQuestionIdx points into both.
 * Submitting only calls the callback; the dialog closes in Accept.
 */
#include "ui_common/dialogs/TutorialTestUI.h"

#include "base/Format.h"
#include "data/tables/guide/TutorialTestInfo.h"
#include "data/text/TextData.h"
#include "engine/Services.h"
#include "engine/core/Random.h"
#include "engine/text/Unicode.h"

namespace velmor {
namespace {

using TextData::getClientText;

constexpr int FlagDraws = 100;

} // namespace

VELMOR_CONTROLLER(TutorialTestUI);

void TutorialTestUI::OnCreate()
{
    // The two answers are one choice.
    toggleAnswer1.OnChanged().Add(Owned([this](bool on) {
        // Only switching on clears the other toggle, so both may be off, which counts as no
        // answer.
        if (on)
            toggleAnswer2.SetOnSilently(false);
    }));
    toggleAnswer2.OnChanged().Add(Owned([this](bool on) {
        if (on)
            toggleAnswer1.SetOnSilently(false);
    }));
}

bool TutorialTestUI::HasEnoughQuestions()
{
    return TutorialTestInfo::Count() >= QuestionCount;
}

void TutorialTestUI::Setup(Callback<bool, int> onSubmit)
{
    dialogAnim->SetClose(true);
    onSubmitResult = std::move(onSubmit);
    ShowIntro();
}

void TutorialTestUI::Accept()
{
    dialogAnim->SetClose(false);
    Close();
}

void TutorialTestUI::ShowPage(const Node& page) const
{
    for (const Node& group : {objGroupIntro, objGroupCancel, objGroupTest, objGroupResult, objGroupRetry})
        group.SetActive(group == page);
}

void TutorialTestUI::ShowIntro()
{
    SetTitle(Unicode::ToUpper(getClientText(Text::TutorialQuizTitle)));
    ShowPage(objGroupIntro);
}

void TutorialTestUI::ShowCancel()
{
    SetTitle(Unicode::ToUpper(getClientText(Text::TutorialQuizGiveUpTitle)));
    ShowPage(objGroupCancel);
}

void TutorialTestUI::LeaveCancel()
{
    // A wrong answer sets the flag and a retry does not clear it, so from then on Back leads to
    // the retry page and not to the intro.
    if (isUserCanceledQuestion)
        ShowFailed();
    else
        ShowIntro();
}

void TutorialTestUI::ShowResult()
{
    SetTitle(Unicode::ToUpper(getClientText(Text::TutorialQuizPassedTitle)));
    ShowPage(objGroupResult);
}

void TutorialTestUI::ShowFailed()
{
    ShowPage(objGroupRetry);
}

void TutorialTestUI::DoTest()
{
    ShowPage(objGroupTest);
    InitQuestData();
    ShowNextQuestion();
}

void TutorialTestUI::InitQuestData()
{
    // At -1 no question is on screen yet, so the first ShowNextQuestion skips the answer check and
    // lands on index 0.
    currentQuestionIdx = -1;
    listQuestions.clear();
    listAnswer.clear();
    std::vector<int> candidates;
    for (const TutorialTestInfo& info : TutorialTestInfo::All())
        candidates.push_back(info.id);
    Random& random = Services::Current().Random();
    // Erasing each picked id rules out repeats. With fewer rows than QuestionCount the loop ends
    // early and leaves a short list. Range has to exclude its upper bound, or picked could be
    // end().
    while (std::ssize(listQuestions) < QuestionCount && !candidates.empty()) {
        const auto picked = candidates.begin() + random.Range(0, static_cast<int>(candidates.size()));
        listQuestions.push_back(*picked);
        candidates.erase(picked);
        // An even draw puts the true answer on the first toggle: 42 gives true, 7 gives false.
        listAnswer.push_back(random.Range(0, FlagDraws) % 2 == 0);
    }
}

bool TutorialTestUI::IsAnswered() const
{
    const bool flag = listAnswer.at(static_cast<size_t>(currentQuestionIdx));
    // With flag true the first toggle must be on; with flag false the second must be on alone. The
    // first half rejects a question left with both toggles off, which would otherwise pass when
    // flag is false.
    return (toggleAnswer1.IsOn() || toggleAnswer2.IsOn()) && toggleAnswer1.IsOn() == flag;
}

void TutorialTestUI::ShowNextQuestion()
{
    if (currentQuestionIdx >= 0 && !IsAnswered()) {
        isUserCanceledQuestion = true;
        return ShowFailed();
    }
    // Past the last question the index equals the list size: with five questions drawn, the fifth
    // right answer moves it from 4 to 5.
    ++currentQuestionIdx;
    // Only a full draw, answered through, earns the reward.
    if (currentQuestionIdx == std::ssize(listQuestions))
        return std::ssize(listQuestions) == QuestionCount ? ShowResult() : ShowFailed();

    const TutorialTestInfo& info = TutorialTestInfo::Get(listQuestions.at(static_cast<size_t>(currentQuestionIdx)));
    SetTitle(Unicode::ToUpper(getClientText(Text::TutorialQuizQuestion, currentQuestionIdx + 1)));
    question.SetText(info.Question);
    const bool trueFirst = listAnswer.at(static_cast<size_t>(currentQuestionIdx));
    toggleAnswer1.SetCaption(trueFirst ? info.TrueAnswer : info.FalseAnswer);
    toggleAnswer2.SetCaption(trueFirst ? info.FalseAnswer : info.TrueAnswer);
    toggleAnswer1.SetOnSilently(false);
    toggleAnswer2.SetOnSilently(false);
}

} // namespace velmor
