#pragma once

#include "app/tutorial/ITutorials.h"
#include "base/Ref.h"
#include "base/Vector2.h"
#include "engine/core/Routine.h"
#include "engine/scene/Node.h"
#include "ui_common/tutorial/ClickHook.h"

namespace velmor {

class GameFlow;
class GameUI;
class NewbieStepUI;
struct ChapterQuestInfo;
struct NewBieQuestStepInfo;

/// Points, one after the other, at the controls that the suggested chapter quest needs. It opens nothing, blocks
/// nothing and saves nothing: it waits for each named screen, marks the target and listens to it, and a press beside
/// the target ends it.
class NewbieGuide final : public INewbieGuide, public RoutineOwner {
public:
    /// A press beside the target within this time of its marking is forgiven.
    static constexpr double PressGraceSeconds = 0.5;

    /// Registers itself with the flow, which it must not outlive.
    NewbieGuide(GameFlow& flow, GameUI& ui);
    ~NewbieGuide() override;

    bool StartNewBieGuide() override;
    bool IsPlayingNewbieGuide() const override { return playingNewbieGuide; }
    void EndNewbieGuideStep() override;
    void NextNewbieClickStep() override;

    /// For tests: the quest guided (0 when none), the click reached and its marked target.
    int CurrentQuest() const { return currentNewbieStep; }
    int CurrentClick() const { return currentNewbieClickIndex; }
    const Node& Target() const { return rectClick; }

private:
    Routine ShowNewBieClickUI();
    Routine UpdateTouchPos();
    Routine NewbiePollingUserInput(Node target);
    void ClickNewbieRect(int clickIndex);
    void PointerPressed(Vector2 point);
    bool IsBeside(Vector2 point) const;
    void HideOverlay();

    GameFlow& flow;
    GameUI& ui;
    NewbieStepUI* newbieStepUI = nullptr;

    bool playingNewbieGuide = false;
    int currentNewbieStep = 0;
    Ref<const ChapterQuestInfo> currentNewbieInfo;
    int currentNewbieClickIndex = 0;
    Ref<const NewBieQuestStepInfo> currentNewBieClickInfo;
    RoutineHandle newbieClickRoutine;
    RoutineHandle pollingInputRoutine;
    RoutineHandle touchRoutine;
    /// The input watch counts presses from the end of its grace on.
    bool watchingPresses = false;

    Node rectClick;
    Vector2 spotExtra;
    int arrowDir = 0;
    bool showTouch = false;
    int clickRectTutorialStepId = 0;
    ClickHook clickHook;
};

} // namespace velmor
