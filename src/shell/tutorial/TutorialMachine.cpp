#include "shell/tutorial/TutorialMachine.h"

#include "shell/tutorial/ClickTargets.h"

#include "app/GameFlow.h"
#include "app/analytics/AnalyticsManager.h"
#include "app/notifications/LocalNotifications.h"
#include "data/VelmorSettings.h"
#include "data/tables/guide/TutorialStepInfo.h"
#include "data/tables/heroes/HeroInfo.h"
#include "data/text/TextData.h"
#include "engine/core/Time.h"
#include "engine/device/Analytics.h"
#include "engine/resources/Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Toggle.h"
#include "framework/ui/UIController.h"
#include "state/models/ClientModel.h"
#include "state/models/heroes/HeroModel.h"
#include "state/models/heroes/UserHeroes.h"
#include "state/models/player/IndexModel.h"
#include "ui_common/GameUI.h"
#include "ui_common/dialogs/DialogAnim.h"
#include "ui_common/dialogs/LoadingUI.h"
#include "ui_common/dialogs/MessageUI.h"
#include "ui_common/icons/Icons.h"
#include "ui_common/tutorial/TutorialClickUI.h"
#include "ui_common/tutorial/TutorialStepUI.h"

#include <algorithm>

namespace velmor {

namespace {

constexpr int FinishedStep = IndexModel::FinishedTutorialStep;
constexpr int FirstStep = 1;
constexpr double ReloadDelay = 1;
constexpr double TargetGoneSeconds = 0.5;

Ref<const TutorialStepInfo> StepInfo(int step)
{
    return step == FinishedStep ? nullptr : TutorialStepInfo::TryShare(step);
}

std::string ScreenPath(const std::string& name)
{
    return "UI/" + name;
}

} // namespace

TutorialMachine::TutorialMachine(GameFlow& flow, GameUI& ui) : flow(flow), ui(ui)
{
    for (const Node& child : ui.RootTutorial.Children())
        if (const Weak<TutorialStepUI> found = child.Find<TutorialStepUI>())
            tutorialStepUI = found;
    if (!tutorialStepUI)
        throw LayoutError("The tutorial overlay is missing from rootTutorial");
    tutorialStepUI->OnSkip().Add(Owned(&TutorialMachine::SkipCurrentClickStep));
    flow.SetTutorials(this);
}

TutorialMachine::~TutorialMachine()
{
    // The hold is shared by every dialog, and would outlive a tutorial that was still playing.
    if (playing != Chain::None)
        DialogAnim::HoldBackKey(false);
    flow.SetTutorials(nullptr);
}

// The main tutorial.

void TutorialMachine::CheckPlayTutorial()
{
    ClientModel& client = flow.Client();
    if (!VelmorSettings::EnableTutorial()) {
        if (!client.IsTutorialFinished())
            SaveTutorialStep(FinishedStep);
        return;
    }
    if (!client.IsTutorialFinished()) {
        Begin(Chain::Main);
        if (const int saved = client.IndexModel().TutorialStep(); saved != 0) {
            StartReplayTutorial(saved);
        } else {
            PlayTutorialStep(FirstStep);
            flow.Analytics().TrackEvent(IAnalyticsService::EventTutorialBegin);
        }
    } else if (!client.IndexModel().GotTutorialReward()) {
        flow.ShowTutorialTest();
    }
    flow.Notifications().CancelAllScheduledNotifications();
    flow.Notifications().CreateAndroidNotificationChannel();
}

void TutorialMachine::PlayTutorialStep(int step)
{
    playing = Chain::Main;
    PlayStep(step);
}

void TutorialMachine::NextTutorialStep()
{
    playing = Chain::Main;
    CompleteStep();
}

void TutorialMachine::StartReplayTutorial(int step)
{
    playing = Chain::Main;
    StartReplay(step);
}

void TutorialMachine::SaveTutorialStep(int step)
{
    flow.NET_SaveTutorialStep(step, Owned([this, step](bool saved) {
                                  if (!saved)
                                      SaveTutorialStep(step);
                              }));
}

// The context tutorials.

void TutorialMachine::CheckPlayContextTutorial(int tutorialId)
{
    const ClientModel& client = flow.Client();
    if (!client.IsTutorialFinished() || client.IndexModel().TutorialVersion() <= ContextTutorialVersion)
        return;
    // A screen that a step opens must not start another tutorial in the middle of this one.
    if (playing != Chain::None)
        return;
    const int step = client.GetContextTutorialStep(tutorialId);
    if (step == FinishedStep)
        return;
    flow.EndNewbieGuideStep();
    LoadTutorialHeroTalk();
    playingContextTutorialId = tutorialId;
    Begin(Chain::Context);
    if (step != 0)
        StartReplayContextTutorial(step);
    else
        PlayContextTutorialStep(tutorialId);
}

void TutorialMachine::PlayContextTutorialStep(int step)
{
    playing = Chain::Context;
    PlayStep(step);
}

void TutorialMachine::NextContextTutorialStep()
{
    playing = Chain::Context;
    CompleteStep();
}

void TutorialMachine::StartReplayContextTutorial(int step)
{
    playing = Chain::Context;
    StartReplay(step);
}

void TutorialMachine::SaveContextTutorialStep(int tutorialId, int step, bool loading)
{
    flow.NET_SaveContextTutorial(tutorialId, step, loading, Owned([this, tutorialId, step, loading](bool saved) {
                                     if (!saved)
                                         SaveContextTutorialStep(tutorialId, step, loading);
                                 }));
}

// The steps of either chain.

void TutorialMachine::Begin(Chain chain)
{
    // What a former start, or a role before a lost link, left must not play first.
    StopTutorial();
    playing = chain;
    // The back key would close the screens that the steps point into.
    DialogAnim::HoldBackKey(true);
    tutorialStepUI->Setup(Owned(&TutorialMachine::TriggerTutorialNextStep));
}

void TutorialMachine::TriggerTutorialNextStep()
{
    if (playing == Chain::Context)
        NextContextTutorialStep();
    else if (playing == Chain::Main)
        NextTutorialStep();
}

void TutorialMachine::PlayStep(int step)
{
    stepRoutines->StopAllRoutines();
    Unhook();
    tutorialStepUI->ShowSkip(false);
    currentTutorialStep = step;
    currentStepInfo = StepInfo(step);
    // A step without a row ends its tutorial as 1000 does.
    if (!currentStepInfo)
        return Finish();
    ui.SetActiveInteraction(false);
    holdsInput = true;
    // An error answered while the step is prepared gives input back: the screens beneath must still take none.
    tutorialStepUI->HoldInput();
    tutorialStepUI->SetActive(true);
    if (currentStepInfo->Type == 0)
        stepRoutines->StartRoutine(ShowTutorialTalk());
    else
        stepRoutines->StartRoutine(ShowTutorialClickUI());
}

void TutorialMachine::CompleteStep()
{
    if (currentStepInfo && currentStepInfo->Marked > 0) {
        if (playing == Chain::Context)
            SaveContextTutorialStep(playingContextTutorialId, currentTutorialStep, false);
        else
            SaveTutorialStep(currentTutorialStep);
    }
    if (!replayParentSteps.empty())
        replayParentSteps.pop_front();
    const int next = !replayParentSteps.empty() ? replayParentSteps.front()
                     : currentStepInfo          ? currentStepInfo->NextStep
                                                : FinishedStep;
    PlayStep(next);
}

void TutorialMachine::StartReplay(int step)
{
    replayParentSteps.clear();
    const Ref<const TutorialStepInfo> saved = StepInfo(step);
    if (!saved)
        return PlayStep(step);
    replayParentSteps.insert(replayParentSteps.end(), saved->ReplayParentSteps.begin(), saved->ReplayParentSteps.end());
    replayParentSteps.push_back(saved->ReplayStep != 0 ? saved->ReplayStep : saved->NextStep);
    PlayStep(replayParentSteps.front());
}

void TutorialMachine::Finish()
{
    const Chain finished = std::exchange(playing, Chain::None);
    replayParentSteps.clear();
    DialogAnim::HoldBackKey(false);
    HideTutorial();
    ReleaseInput();
    if (finished == Chain::Context) {
        SaveContextTutorialStep(playingContextTutorialId, FinishedStep, true);
        return;
    }
    SaveTutorialStep(FinishedStep);
    flow.Analytics().TrackEvent(IAnalyticsService::EventTutorialComplete, true);
    if (!flow.Client().IndexModel().GotTutorialReward())
        flow.ShowTutorialTest();
}

/// Input stays off while a step is prepared, but an error or the exit prompt above the screens must be answerable.
void TutorialMachine::HoldInputBelowDialogs()
{
    const bool asked = ui.RootOverlayUI.IsActive();
    if (asked) {
        ReleaseInput();
    } else if (!holdsInput) {
        ui.SetActiveInteraction(false);
        holdsInput = true;
    }
}

void TutorialMachine::ReleaseInput()
{
    if (std::exchange(holdsInput, false))
        ui.SetActiveInteraction(true);
}

void TutorialMachine::HideTutorial()
{
    // The overlay goes with the screens when the game ends.
    if (!tutorialStepUI)
        return;
    tutorialStepUI->HideAll();
    tutorialStepUI->ShowSkip(false);
    tutorialStepUI->SetActive(false);
}

void TutorialMachine::StopTutorial()
{
    stepRoutines->StopAllRoutines();
    Unhook();
    showTouch = false;
    replayParentSteps.clear();
    playing = Chain::None;
    DialogAnim::HoldBackKey(false);
    HideTutorial();
    // A step being prepared has switched input off; the next account's login needs it.
    ReleaseInput();
    flow.EndNewbieGuideStep();
}

// Skipping a step whose target cannot be shown.

void TutorialMachine::SkipCurrentClickStep()
{
    tutorialStepUI->ShowSkip(false);
    if (!currentStepInfo)
        return;
    // To the next checkpoint, or the last step before the end; a chain that names nothing or turns back stops there.
    Ref<const TutorialStepInfo> step = currentStepInfo;
    std::vector<int> walked{step->id};
    while (step->Marked == 0 && step->NextStep < FinishedStep) {
        Ref<const TutorialStepInfo> next = StepInfo(step->NextStep);
        if (!next || std::ranges::find(walked, next->id) != walked.end())
            break;
        walked.push_back(next->id);
        step = std::move(next);
    }
    // A context tutorial keeps its own progress: the main tutorial's finished step must stay.
    if (playing == Chain::Context)
        SaveContextTutorialStep(playingContextTutorialId, step->id, false);
    else
        SaveTutorialStep(step->id);
    StopTutorial();
    StartRoutine(ReloadTutorial());
}

Routine TutorialMachine::ReloadTutorial()
{
    HideTutorial();
    co_await Seconds(ReloadDelay);
    ui.ShowMessage(TextData::getClientText(Text::GuideTitle), TextData::getClientText(Text::TutorialSkipped),
                   Owned([this](MessageUI& message) {
                       message.Release();
                       flow.ReturnToLogin();
                   }));
}

// The talk hero.

void TutorialMachine::LoadTutorialHeroTalk()
{
    int wisest = 0;
    int wisdom = 0;
    for (const auto& [id, hero] : flow.Client().UserHeroes().Heroes()) {
        const HeroInfo* info = HeroInfo::Find(hero->Id());
        if (info && (wisest == 0 || info->Intelligence > wisdom)) {
            wisest = hero->Id();
            wisdom = info->Intelligence;
        }
    }
    talkHeroId = wisest;
    if (talkHeroId == heroId)
        return;
    if (heroId > 0)
        UIHelper::UnloadHeroImage(heroId);
    tutorialStepUI->ClearTalkImage();
    heroId = talkHeroId;
    if (heroId < 1)
        return;
    UIHelper::GetHeroImage(heroId, Owned([this, wanted = heroId](const Sprite& sprite) {
                               if (wanted == heroId)
                                   tutorialStepUI->SetTalkImage(sprite);
                           }));
}

// The step routines.

Routine TutorialMachine::ShowTutorialTalk()
{
    const Ref<const TutorialStepInfo> step = currentStepInfo;
    const int hero = step->IntParams.empty() ? 0 : talkHeroId;
    if (!step->WaitForUI.empty()) {
        const std::string path = ScreenPath(step->WaitForUI);
        // A lost or refused reply can leave the screen unopened for good: as a click step does, the talk then
        // gives up to the skip, which resumes from the checkpoint.
        double waited = 0;
        for (;;) {
            const Node screen = ui.GetLoadedUI(path);
            const Weak<UIController> controller = screen ? screen.Find<UIController>() : nullptr;
            if (controller && ui.IsVisible(controller.Get(), false))
                break;
            if (IsRewardOver(controller)) {
                // The reward lies below the overlay, and the player closes it.
                tutorialStepUI->HideAll();
                ReleaseInput();
            } else {
                tutorialStepUI->HoldInput();
                HoldInputBelowDialogs();
                if (IsCounting())
                    waited += Time::Delta();
            }
            if (waited > GiveUpSeconds)
                co_return GiveUp();
            co_await NextFrame();
        }
    }
    tutorialStepUI->ShowTalk(step->StrParam, hero);
    ShowOverlay();
}

Routine TutorialMachine::ShowTutorialClickUI()
{
    const Ref<const TutorialStepInfo> step = currentStepInfo;
    const std::string path = ScreenPath(step->StrParam);
    // The control that completed the last step runs its own action first, and its hook is not replaced in its call.
    co_await NextFrame();
    // Frame time only counts while the loading overlay is hidden, and no error waits for an answer above the screens:
    // a slow reply or a lost link is no reason to give up.
    double waited = 0;
    const auto overdue = [this, &waited] {
        HoldInputBelowDialogs();
        if (IsCounting())
            waited += Time::Delta();
        return waited > GiveUpSeconds;
    };

    Node screen;
    Weak<UIController> controller;
    for (;;) {
        screen = ui.GetLoadedUI(path);
        controller = screen ? screen.Find<UIController>() : nullptr;
        if (controller && ui.IsVisible(controller.Get(), true))
            break;
        if (overdue())
            co_return GiveUp();
        co_await NextFrame();
    }

    waited = 0;
    ClickTarget target;
    Weak<TutorialClickUI> clickUI;
    for (;;) {
        clickUI = FindTutorialClickUI(screen);
        if (clickUI)
            target = ResolveClickTarget(screen, *clickUI, step->IntParams, TargetTable::Tutorial,
                                        flow.Client().IndexModel().KingdomId());
        if (clickUI && target.State == TargetState::Found)
            break;
        // An unknown kind, a region out of range or a screen without targets: only the skip is left.
        if (!clickUI || target.State == TargetState::None || overdue())
            co_return GiveUp();
        co_await NextFrame();
        if (!screen)
            co_return GiveUp();
    }
    rectClick = target.Target;
    spotExtra = target.SpotExtra;
    arrowDir = target.Arrow;

    waited = 0;
    bool visible = true;
    while (rectClick && !rectClick.IsActiveInHierarchy()) {
        if (overdue()) {
            tutorialStepUI->ShowSkip(true);
            tutorialStepUI->HideTouch();
            visible = false;
            break;
        }
        co_await NextFrame();
    }
    if (!rectClick)
        co_return GiveUp();
    if (clickUI && std::ranges::count(clickUI->LastSiblingRects(), rectClick) > 0)
        rectClick.BringToFront();
    showTouch = visible;
    if (!visible)
        co_return ShowOverlay();

    stepRoutines->StartRoutine(UpdateTouchPos(controller));
    clickRectTutorialStepId = step->id;
    if (target.IsSlider) {
        clickHook.AttachSlider(rectClick, Owned([this, id = step->id] { StepUsed(id); }));
        co_return ShowOverlay();
    }
    // Input is on before the hook, which only takes a control that can be pressed; the overlay already blocks the rest.
    ShowOverlay();
    clickHook.Attach(rectClick, Owned([this, id = step->id] { StepUsed(id); }), true);
    if (!clickHook.IsListening())
        GiveUp();
}

Routine TutorialMachine::UpdateTouchPos(Weak<UIController> screen)
{
    double unreachable = 0;
    while (showTouch) {
        // A target that went away unused leaves nothing to press: the skip is the way on. One that its own action
        // closed was used, and the next step has ended this routine by then.
        if (!rectClick) {
            co_await Seconds(TargetGoneSeconds);
            co_return GiveUp();
        }
        // A reward over the screen is closed first, as at a talk, and that time is not the step's.
        if (IsRewardOver(screen)) {
            tutorialStepUI->HideAll();
            unreachable = 0;
            co_await EndOfFrame();
            continue;
        }
        // One that is still there but can take no tap, under a screen or switched off, leaves nothing either.
        unreachable = TakesTap(screen) || !IsCounting() ? 0 : unreachable + Time::Delta();
        if (unreachable > GiveUpSeconds)
            co_return GiveUp();
        tutorialStepUI->ShowTouch(rectClick.ScreenRect(), spotExtra, arrowDir);
        // After all that moves in the frame, a dialog's slide among it: the frame draws them together.
        co_await EndOfFrame();
    }
}

/// Frame time counts against a step only while nothing above the screens makes the player wait or answer.
bool TutorialMachine::IsCounting() const
{
    return ui.Loading().IsHidden() && !ui.RootOverlayUI.IsActive();
}

/// The target's screen is seen, and a tap at the middle of the target works its control: nothing over it takes the
/// tap, and the control takes input.
bool TutorialMachine::TakesTap(const Weak<UIController>& screen) const
{
    if (!screen || !ui.IsVisible(screen.Get(), true))
        return false;
    const Node& control = clickHook.HookedControl() ? clickHook.HookedControl() : rectClick;
    return control && Scene::Current().ControlAt(rectClick.ScreenRect().Center()) == control;
}

/// The screen is at the top but for a reward shown over it, which the player has to close.
bool TutorialMachine::IsRewardOver(const Weak<UIController>& screen) const
{
    return screen && ui.IsVisible(screen.Get(), true) && !ui.IsVisible(screen.Get(), false);
}

void TutorialMachine::GiveUp()
{
    showTouch = false;
    tutorialStepUI->ShowSkip(true);
    tutorialStepUI->HideTouch();
    ShowOverlay();
}

void TutorialMachine::ShowOverlay()
{
    tutorialStepUI->SetActive(true);
    ReleaseInput();
}

/// The hooked control of this step was used; one hooked for an earlier step does not advance the tutorial.
void TutorialMachine::StepUsed(int stepId)
{
    if (!currentStepInfo || stepId != currentStepInfo->id || stepId != clickRectTutorialStepId)
        return;
    Unhook();
    tutorialStepUI->HideAll();
    TriggerTutorialNextStep();
}

void TutorialMachine::Unhook()
{
    showTouch = false;
    clickRectTutorialStepId = 0;
    clickHook.Release();
}

} // namespace velmor
