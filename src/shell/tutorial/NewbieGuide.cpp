/*
 * Leads the player through the clicks of the current chapter quest, one target at a time. For a
 * click, one routine waits for the screen and finds the target, a second keeps the touch marker on
 * it, and a third watches for a pointer held beside it, next to the scene's press event. They meet
 * in rectClick, the marked node: while it is empty, no press counts as beside the target. Using
 * the target moves the click index on and starts the search again; running out of clicks, missing
 * data or a press elsewhere leads to EndNewbieGuideStep, which puts the shared state back to idle.
 */
#include "shell/tutorial/NewbieGuide.h"

#include "shell/tutorial/ClickTargets.h"

#include "app/GameFlow.h"
#include "data/tables/guide/NewBieQuestStepInfo.h"
#include "data/tables/quests/ChapterQuestInfo.h"
#include "engine/scene/Scene.h"
#include "framework/ui/UIController.h"
#include "state/models/ClientModel.h"
#include "state/models/player/IndexModel.h"
#include "state/models/quests/QuestAction.h"
#include "ui_common/GameUI.h"
#include "ui_common/tutorial/NewbieStepUI.h"
#include "ui_common/tutorial/TutorialClickUI.h"

#include <algorithm>

namespace velmor {

namespace {

// All four edges count as inside: a rect at (10, 20) of size (100, 50) contains (110, 70) but not
// (111, 70).
bool Contains(const Rect& rect, Vector2 point)
{
    return point.x >= rect.origin.x && point.x <= rect.origin.x + rect.size.x && point.y >= rect.origin.y &&
           point.y <= rect.origin.y + rect.size.y;
}

} // namespace

NewbieGuide::NewbieGuide(GameFlow& flow, GameUI& ui) : flow(flow), ui(ui)
{
    for (const Node& child : ui.RootTutorial.Children())
        if (const Weak<NewbieStepUI> found = child.Find<NewbieStepUI>())
            newbieStepUI = found.Get();
    // The routines use the overlay without a null check, so a guide is never built without one.
    if (!newbieStepUI)
        throw LayoutError("The guide's overlay is missing from rootTutorial");
    // Stays registered between guides; PointerPressed itself drops presses that come while no
    // guide plays or the watch is off.
    Scene::Current().OnPointerPress.Add(Owned(&NewbieGuide::PointerPressed));
    flow.SetNewbieGuide(this);
}

NewbieGuide::~NewbieGuide()
{
    flow.SetNewbieGuide(nullptr);
}

// True means that a guide has begun. Switching off, a finished quest and a quest without a row or
// steps all give false.
bool NewbieGuide::StartNewBieGuide()
{
    // A second press switches the guide off.
    if (playingNewbieGuide) {
        EndNewbieGuideStep();
        return false;
    }
    const ClientModel& client = flow.Client();
    if (client.IsCurrentNewBiewQuestFinished())
        return false;
    const Ref<QuestAction> quest = client.GetCurrentNewbieQuest();
    const Ref<const ChapterQuestInfo> info = quest ? ChapterQuestInfo::TryShare(quest->QuestId()) : nullptr;
    // ShowNewBieClickUI reads the step at index 0 unchecked, so an empty list has to be refused
    // here, before any state changes.
    if (!info || info->Steps.empty())
        return false;
    playingNewbieGuide = true;
    currentNewbieStep = quest->QuestId();
    currentNewbieInfo = info;
    currentNewbieClickIndex = 0;
    newbieClickRoutine = StartRoutine(ShowNewBieClickUI());
    return true;
}

// With three steps the indices run from 0 to 2; the call made at 2 raises the index to 3 and ends
// the guide.
void NewbieGuide::NextNewbieClickStep()
{
    if (!playingNewbieGuide || !currentNewbieInfo)
        return;
    ++currentNewbieClickIndex;
    if (currentNewbieClickIndex >= static_cast<int>(currentNewbieInfo->Steps.size()))
        return EndNewbieGuideStep();
    newbieClickRoutine.Stop();
    newbieClickRoutine = StartRoutine(ShowNewBieClickUI());
}

// Does not ask whether a guide is playing: the resets lead to the same idle state either way.
void NewbieGuide::EndNewbieGuideStep()
{
    newbieClickRoutine.Stop();
    pollingInputRoutine.Stop();
    touchRoutine.Stop();
    clickHook.Release();
    watchingPresses = false;
    showTouch = false;
    rectClick = {};
    clickRectTutorialStepId = 0;
    currentNewbieStep = 0;
    currentNewbieInfo = nullptr;
    currentNewbieClickIndex = 0;
    currentNewBieClickInfo = nullptr;
    HideOverlay();
    playingNewbieGuide = false;
}

void NewbieGuide::HideOverlay()
{
    // The overlay goes with the screens when the game ends.
    if (!newbieStepUI || !newbieStepUI->IsAlive())
        return;
    newbieStepUI->HideAll();
    newbieStepUI->SetActive(false);
}

Routine NewbieGuide::ShowNewBieClickUI()
{
    newbieStepUI->HideAll();
    clickHook.Release();
    // Kept for the hook below, since the member may have moved on by the time the control is used.
    const int clickIndex = currentNewbieClickIndex;
    const int clickId = currentNewbieInfo->Steps[static_cast<size_t>(clickIndex)];
    currentNewBieClickInfo = NewBieQuestStepInfo::TryShare(clickId);
    // A click that names nothing ends the guide.
    if (!currentNewBieClickInfo)
        co_return EndNewbieGuideStep();
    const Ref<const NewBieQuestStepInfo> click = currentNewBieClickInfo;
    const std::string path = "UI/" + click->StrParam;

    ClickTarget target;
    Weak<TutorialClickUI> clickUI;
    for (;;) {
        // The player may take their time to open the screen: no limit.
        const Node screen = ui.GetLoadedUI(path);
        const Weak<UIController> controller = screen ? screen.Find<UIController>() : nullptr;
        // With false, a screen that has a reward shown over it does not pass, so the marker waits
        // until the reward is closed.
        if (!controller || !ui.IsVisible(controller.Get(), false)) {
            co_await NextFrame();
            continue;
        }
        // Looked up again on each pass, because the screen can close or be replaced during the
        // frames a Retry waits.
        clickUI = FindTutorialClickUI(screen);
        if (!clickUI)
            co_return EndNewbieGuideStep();
        rectClick = {};
        spotExtra = {};
        target = ResolveClickTarget(screen, *clickUI, click->IntParams, TargetTable::Guide,
                                    flow.Client().IndexModel().KingdomId());
        if (target.State == TargetState::Found)
            break;
        if (target.State == TargetState::None)
            co_return EndNewbieGuideStep();
        co_await NextFrame();
    }
    rectClick = target.Target;
    spotExtra = target.SpotExtra;
    arrowDir = target.Arrow;

    // The node can exist while still hidden, and this wait has no limit either; a node that is
    // destroyed meanwhile tests false and ends the guide.
    while (rectClick && !rectClick.IsActiveInHierarchy())
        co_await NextFrame();
    if (!rectClick)
        co_return EndNewbieGuideStep();
    if (clickUI) {
        const std::vector<Node> front = clickUI->LastSiblingRects();
        if (std::ranges::find(front, rectClick) != front.end())
            rectClick.BringToFront();
    }
    showTouch = true;
    touchRoutine.Stop();
    touchRoutine = StartRoutine(UpdateTouchPos());

    clickRectTutorialStepId = clickId;
    const auto used = Owned([this, clickIndex] { ClickNewbieRect(clickIndex); });
    if (target.IsSlider) {
        clickHook.AttachSlider(rectClick, used);
    } else {
        // A control that is still being built: look again next frame.
        while (clickHook.Attach(rectClick, used, false), !clickHook.IsListening()) {
            co_await NextFrame();
            if (!rectClick)
                co_return EndNewbieGuideStep();
        }
        // A tap area inside the target is what takes the press: mark it, and watch for presses beside it.
        rectClick = clickHook.HookedControl();
        co_await NextFrame();
    }
    newbieStepUI->SetActive(true);
    pollingInputRoutine.Stop();
    pollingInputRoutine = StartRoutine(NewbiePollingUserInput(rectClick));
}

// Reads the members anew each frame, so the marker follows when rectClick changes to the hooked
// control, and stops once the target is gone or showTouch is cleared.
Routine NewbieGuide::UpdateTouchPos()
{
    while (showTouch && rectClick) {
        newbieStepUI->ShowTouch(rectClick.ScreenRect(), spotExtra, arrowDir);
        // After all that moves in the frame, a dialog's slide among it: the frame draws them together.
        co_await EndOfFrame();
    }
}

// A hook set for click 1 that fires when the index is already 2 is ignored, so one use cannot skip
// a step.
void NewbieGuide::ClickNewbieRect(int clickIndex)
{
    if (!playingNewbieGuide || clickIndex != currentNewbieClickIndex)
        return;
    showTouch = false;
    clickHook.Release();
    // Until the next target is marked, a press anywhere is the player on their way to it.
    rectClick = {};
    watchingPresses = false;
    newbieStepUI->HideAll();
    NextNewbieClickStep();
}

// A press released 0.3 seconds after the marking is forgiven, but a pointer still held beside the
// target at 0.5 seconds ends the guide. Polling also catches a pointer that goes down on the
// target and is dragged off it.
Routine NewbieGuide::NewbiePollingUserInput(Node target)
{
    watchingPresses = false;
    co_await Seconds(PressGraceSeconds);
    watchingPresses = true;
    while (playingNewbieGuide) {
        // After a click is used, rectClick no longer matches this routine's target, so it idles
        // until the next marking replaces it.
        if (target && target == rectClick) {
            const std::optional<Vector2> held = Scene::Current().HeldPointer();
            if (held && IsBeside(*held))
                co_return EndNewbieGuideStep();
        }
        co_await NextFrame();
    }
}

/// A press and its release can both come between two frames: the watch hears each press as it lands.
void NewbieGuide::PointerPressed(Vector2 point)
{
    if (playingNewbieGuide && watchingPresses && IsBeside(point))
        EndNewbieGuideStep();
}

// A missing or hidden target gives false, so that presses made on the way to a screen do not end
// the guide.
bool NewbieGuide::IsBeside(Vector2 point) const
{
    return rectClick && rectClick.IsActiveInHierarchy() && !Contains(rectClick.ScreenRect(), point);
}

} // namespace velmor
