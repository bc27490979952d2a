/*
 * Runs the showing and closing of a dialog, with or without a slide. Each way of showing goes
 * through PutInPlace, which stores the close callback and resets the position; Close then either
 * runs that callback at once or starts SlideOut, which runs it at the end. The back key takes the
 * same path through Close once MayTakeBackKey agrees.
 */
#include "ui_common/dialogs/DialogAnim.h"

#include "data/VelmorSettings.h"
#include "engine/core/Time.h"
#include "engine/scene/Scene.h"
#include "framework/ui/ActionEaseInverval.h"
#include "framework/ui/SceneDirector.h"
#include "state/PlayerSession.h"
#include "ui_common/GameUI.h"

namespace velmor {
namespace {

constexpr float SlideInSeconds = 0.35f / 1.35f;
constexpr float SlideOutSeconds = 0.35f / 1.5f;

float ScreenHeight()
{
    return Scene::Current().Size().y;
}

bool IsBehindAnotherOverlay(const Node& dialog)
{
    // Starts from the dialog itself, so with no active overlay the answer is false. Otherwise the
    // last active child counts as frontmost, and a dialog outside that layer is behind it.
    Node frontmost = dialog;
    for (const Node& overlay : GameUI::Instance().RootOverlayUI.Children())
        if (overlay.IsActiveInHierarchy())
            frontmost = overlay;
    return frontmost != dialog;
}

} // namespace

VELMOR_CONTROLLER(DialogAnim);

void DialogAnim::PlayShow(Callback<> callback)
{
    closeLocked = false;
    PutInPlace(std::move(callback), false);
    if (VelmorSettings::ShowDialogAnim() && rootAnim)
        StartRoutine(SlideIn());
}

void DialogAnim::ShowInstantlyAndHideWithAnim(Callback<> callback)
{
    PutInPlace(std::move(callback), false);
}

void DialogAnim::ShowInstantlyAndHideNoAnim(Callback<> callback)
{
    closeLocked = false;
    PutInPlace(std::move(callback), true);
}

void DialogAnim::Close()
{
    if (closeLocked || slidingOut.IsRunning())
        return;
    // With nothing to animate, the callback runs inside this call, so the dialog may already be
    // released when Close returns.
    if (showAndHideNoAnim || !VelmorSettings::HideDialogAnim() || !IsActiveInHierarchy() || !rootAnim)
        return onClose();
    StopAllRoutines();
    slidingOut = StartRoutine(SlideOut());
}

void DialogAnim::OnUpdate()
{
    if (Scene::Current().BackKeyReleased() && MayTakeBackKey()) {
        // Marked before closing, so that a dialog uncovered by the callback finds the key already
        // used.
        GameUI::Instance().ConsumedEscapeKey();
        Close();
    }
}

bool DialogAnim::MayTakeBackKey() const
{
    const GameUI& ui = GameUI::Instance();
    // A dialog that closes at once uncovers the next one within the same key press.
    return onClose && !ui.IsEscapeKeyConsumed() && ui.IsVisible(GetNode().Find<UIController>().Get(), false) &&
           !IsBehindAnotherOverlay(GetNode()) && !SceneDirector::IsRunningTransition() &&
           PlayerSession::Current().IsTutorialFinished() && !backKeyHeld;
}

void DialogAnim::PutInPlace(Callback<> callback, bool instantClose)
{
    // A slide left from an earlier showing would go on moving the node, and a slide out would end
    // by running the newly stored callback.
    StopAllRoutines();
    onClose = std::move(callback);
    showAndHideNoAnim = instantClose;
    if (rootAnim) {
        // SlideOut turns input off and leaves it off, so a dialog shown again needs it back.
        rootAnim->SetInputEnabled(true);
        SetHeight(0);
    }
}

void DialogAnim::SetHeight(float height) const
{
    rootAnim->SetOffset({rootAnim->Offset().x, height});
}

Routine DialogAnim::SlideIn()
{
    SetHeight(ScreenHeight());
    // The frames that create and first draw a dialog are long, and would make the slide stutter.
    co_await NextFrame();
    for (ActionEaseInverval ease(SlideInSeconds, TweenType::Back_EaseOut); !ease.IsFinished();) {
        co_await NextFrame();
        // Back_EaseOut passes 1 before settling, so the dialog overshoots its place a little. At a
        // screen height of 1000, a step of 0.9 gives an offset of 100 and a step of 1.05 gives
        // -50.
        SetHeight(ScreenHeight() * (1 - ease.Step(Time::Delta())));
    }
    SetHeight(0);
}

Routine DialogAnim::SlideOut()
{
    rootAnim->SetInputEnabled(false);
    for (ActionEaseInverval ease(SlideOutSeconds, TweenType::Back_EaseIn); !ease.IsFinished();) {
        SetHeight(ScreenHeight() * ease.Step(Time::Delta()));
        co_await NextFrame();
    }
    onClose();
}

} // namespace velmor
