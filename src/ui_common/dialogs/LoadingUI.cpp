/*
 * Drives the waiting overlay through its states: an optional invisible delay, an optional fade in,
 * full display and a fade out. Show starts Appear or calls off a running Leave, and Hide either
 * switches off at once or starts Leave. Both routines share displayStatus and showTime, while the
 * dots run in a routine of their own.
 */
#include "ui_common/dialogs/LoadingUI.h"

#include "base/Numbers.h"
#include "engine/core/Time.h"
#include "framework/ui/ActionEaseInverval.h"

namespace velmor {
namespace {

constexpr float FadeSeconds = 0.15f;
constexpr float FaintOpacity = 0.25f;
constexpr float DotSeconds = 0.5f;
constexpr int MaxDots = 3;

} // namespace

VELMOR_CONTROLLER(LoadingUI);

void LoadingUI::Show(std::string_view message, bool delay, bool fadeIn)
{
    SetStatus(message);
    leaving.Stop();
    // The overlay is still active here, so it returns to full opacity at once instead of starting
    // Appear again. In the other visible states, stopping the leave is enough.
    if (displayStatus == eDisplayStatus::FadingOut) {
        displayStatus = eDisplayStatus::Show;
        GetNode().SetOpacity(1);
    } else if (IsHidden()) {
        SetActive(true);
        StartRoutine(Appear(delay, fadeIn));
    }
}

void LoadingUI::Hide()
{
    if (displayStatus == eDisplayStatus::DelayShow || IsHidden())
        SwitchOff();
    else if (!IsLeaving())
        leaving = StartRoutine(Leave());
}

void LoadingUI::SetStatus(std::string_view status)
{
    loadingMsg = status;
    animateStep = 0;
    ShowStatus();
}

void LoadingUI::StartAnimating()
{
    if (!IsAnimating())
        dots = StartRoutine(StepDots());
}

Routine LoadingUI::Appear(bool delay, bool fadeIn)
{
    if (delay) {
        displayStatus = eDisplayStatus::DelayShow;
        GetNode().SetOpacity(0);
        co_await Seconds(DELAY_SHOW_TIME);
    }
    // Taken after the delay, so the minimum display time counts from when the overlay can be seen.
    showTime = Time::Now();
    StartAnimating();
    if (fadeIn) {
        displayStatus = eDisplayStatus::FadingIn;
        co_await Fade(FaintOpacity, 1);
    }
    // A leave may have begun its fade while this routine waited; its state and opacity must not be
    // overwritten.
    if (displayStatus != eDisplayStatus::FadingOut) {
        displayStatus = eDisplayStatus::Show;
        GetNode().SetOpacity(1);
    }
}

Routine LoadingUI::Leave()
{
    // Shown at 10.0 and asked to hide at 10.2, it waits another 0.3 seconds; asked at 10.7, it
    // fades at once.
    if (const double remaining = showTime + SHOW_TIME - Time::Now(); remaining > 0)
        co_await Seconds(remaining);
    displayStatus = eDisplayStatus::FadingOut;
    co_await Fade(1, FaintOpacity);
    SwitchOff();
}

Routine LoadingUI::Fade(float from, float to)
{
    ActionEaseInverval ease(FadeSeconds, TweenType::Cubic_EaseOut);
    for (;;) {
        // Opacity is set before the test for the end, so the last step is applied too.
        GetNode().SetOpacity(Lerp(from, to, ease.Step(Time::Delta())));
        if (ease.IsFinished())
            co_return;
        co_await NextFrame();
    }
}

Routine LoadingUI::StepDots()
{
    for (;;) {
        co_await Seconds(DotSeconds);
        // Runs 0, 1, 2, 3 and back to 0, so the bare message is one of the four steps.
        animateStep = (animateStep + 1) % (MaxDots + 1);
        ShowStatus();
    }
}

void LoadingUI::ShowStatus() const
{
    textStatus.SetText(loadingMsg + std::string(animateStep, '.'));
}

void LoadingUI::SwitchOff()
{
    displayStatus = eDisplayStatus::Hide;
    SetActive(false);
}

} // namespace velmor
