#pragma once

#include "ui_common/dialogs/DialogController.h"

#include <vector>

namespace velmor {

/// The true-or-false quiz after the tutorial. It closes only once the server has taken a result.
class TutorialTestUI : public DialogController {
public:
    static constexpr int QuestionCount = 5;
    /// The quiz must ask all its questions before the reward can be claimed.
    static bool HasEnoughQuestions();

    /// What the server is told: passed, or given up with or without a failed attempt.
    enum Status { Passed = 7, GaveUpAfterFailing = 8, GaveUp = 10 };

    /// `onSubmit` gets (passed, status) and calls `Accept` once the server has the result.
    void Setup(Callback<bool, int> onSubmit);
    void Accept();

    void ShowIntro();
    void ShowCancel();
    void ShowResult();
    void ShowFailed();
    void DoTest();
    void ShowNextQuestion();
    void SubmitCancel() { onSubmitResult(false, isUserCanceledQuestion ? GaveUpAfterFailing : GaveUp); }
    void SubmitPassed() { onSubmitResult(true, Passed); }

    const std::vector<int>& Questions() const { return listQuestions; }
    /// Per drawn question: whether its true answer is on the first toggle.
    const std::vector<bool>& TrueFirst() const { return listAnswer; }
    int CurrentQuestion() const { return currentQuestionIdx; }

private:
    void OnCreate() override;
    void ShowPage(const Node& page) const;
    void InitQuestData();
    bool IsAnswered() const;
    void LeaveCancel();

    Node objGroupIntro{this, "objGroupIntro"};
    Node objGroupCancel{this, "objGroupCancel"};
    Node objGroupTest{this, "objGroupTest"};
    Label question{this, "question"};
    Toggle toggleAnswer1{this, "answer1.toggle"};
    Toggle toggleAnswer2{this, "answer2.toggle"};
    Node objGroupResult{this, "objGroupResult"};
    Node objGroupRetry{this, "objGroupRetry"};

    Button buttonBegin{this, "buttonBegin", &TutorialTestUI::DoTest};
    Button buttonIntroGiveUp{this, "buttonIntroGiveUp", &TutorialTestUI::ShowCancel};
    Button buttonNext{this, "buttonNext", &TutorialTestUI::ShowNextQuestion};
    Button buttonClaim{this, "buttonClaim", &TutorialTestUI::SubmitPassed};
    Button buttonRetry{this, "buttonRetry", &TutorialTestUI::DoTest};
    Button buttonRetryGiveUp{this, "buttonRetryGiveUp", &TutorialTestUI::ShowCancel};
    Button buttonBack{this, "buttonBack", &TutorialTestUI::LeaveCancel};
    Button buttonGiveUp{this, "buttonGiveUp", &TutorialTestUI::SubmitCancel};

    std::vector<int> listQuestions;
    std::vector<bool> listAnswer;
    int currentQuestionIdx = -1;
    Callback<bool, int> onSubmitResult;
    bool isUserCanceledQuestion = false;
};

} // namespace velmor
