#pragma once

#include "app/tutorial/ITutorials.h"
#include "base/Ref.h"
#include "base/Vector2.h"
#include "engine/core/Routine.h"
#include "engine/scene/Node.h"
#include "ui_common/tutorial/ClickHook.h"

#include <deque>
#include <memory>

namespace velmor {

class GameFlow;
class GameUI;
class TutorialStepUI;
class UIController;
struct TutorialStepInfo;

/// Plays the main tutorial and the context tutorials: a chain of talk and click steps over the feature screens, with
/// checkpoints saved on the server and a resume from the last one. Only one tutorial plays at a time.
class TutorialMachine final : public ITutorials, public RoutineOwner {
public:
    /// Seconds of frame time, without the loading overlay, before a click step gives up to the skip control, and a
    /// talk still waiting for its screen gives the player input back.
    static constexpr double GiveUpSeconds = 10;
    /// Context tutorials play only above this version.
    static constexpr int ContextTutorialVersion = 2000999;

    /// Registers itself with the flow, which it must not outlive.
    TutorialMachine(GameFlow& flow, GameUI& ui);
    ~TutorialMachine() override;

    void CheckPlayTutorial() override;
    void PlayTutorialStep(int step) override;
    void NextTutorialStep() override;
    void StartReplayTutorial(int step) override;
    void SaveTutorialStep(int step) override;
    void SkipCurrentClickStep() override;
    void LoadTutorialHeroTalk() override;
    void HideTutorial() override;
    void StopTutorial() override;

    void CheckPlayContextTutorial(int tutorialId) override;
    void PlayContextTutorialStep(int step) override;
    void NextContextTutorialStep() override;
    void StartReplayContextTutorial(int step) override;
    void SaveContextTutorialStep(int tutorialId, int step, bool loading) override;

    int PlayingStep() const override { return playing == Chain::None ? 0 : currentTutorialStep; }

private:
    enum class Chain { None, Main, Context };

    void Begin(Chain chain);
    void PlayStep(int step);
    void CompleteStep();
    void StartReplay(int step);
    void Finish();
    void ReleaseInput();
    void HoldInputBelowDialogs();
    /// `triggerTutorialNextStep`: completes the step of the chain that plays.
    void TriggerTutorialNextStep();

    Routine ShowTutorialTalk();
    Routine ShowTutorialClickUI();
    Routine UpdateTouchPos(Weak<UIController> screen);
    Routine ReloadTutorial();
    bool IsCounting() const;
    bool TakesTap(const Weak<UIController>& screen) const;
    bool IsRewardOver(const Weak<UIController>& screen) const;
    /// Only the skip control is left usable.
    void GiveUp();
    void ShowOverlay();
    void StepUsed(int stepId);
    void Unhook();

    GameFlow& flow;
    GameUI& ui;
    Weak<TutorialStepUI> tutorialStepUI;
    /// The step, talk, click and highlight routines, which a logout stops; the portrait and the reload go on.
    std::unique_ptr<RoutineOwner> stepRoutines = std::make_unique<RoutineOwner>();

    Chain playing = Chain::None;
    int currentTutorialStep = 0;
    Ref<const TutorialStepInfo> currentStepInfo;
    std::deque<int> replayParentSteps;
    int playingContextTutorialId = 0;
    bool holdsInput = false;

    int talkHeroId = 0;
    int heroId = 0;

    Node rectClick;
    Vector2 spotExtra;
    int arrowDir = 0;
    bool showTouch = false;
    int clickRectTutorialStepId = 0;
    ClickHook clickHook;
};

} // namespace velmor
