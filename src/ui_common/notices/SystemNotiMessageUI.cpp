/*
 * Gives each message a routine of its own, which waits for room, makes a line from the template,
 * holds it, fades it out and destroys it. The routines share `shownLines`, which each raises after
 * its wait and lowers at its end.
 */
#include "ui_common/notices/SystemNotiMessageUI.h"

#include "engine/core/Time.h"
#include "framework/ui/ActionEaseInverval.h"

namespace velmor {
namespace {

constexpr double ShowSeconds = 1.5;
constexpr float FadeSeconds = 0.75f;
constexpr int MaxLines = 4;

Weak<SystemNotiMessageUI> instance;

} // namespace

VELMOR_CONTROLLER(SystemNotiMessageUI);

Weak<SystemNotiMessageUI> SystemNotiMessageUI::Instance()
{
    return instance;
}

void SystemNotiMessageUI::OnCreate()
{
    instance = this;
}

void SystemNotiMessageUI::PlayNotiMessage(std::string message)
{
    StartRoutine(Play(std::move(message)));
}

Routine SystemNotiMessageUI::Play(std::string message)
{
    // Checked again each frame, as another waiting routine may take the free place first. Nothing
    // suspends between this loop and the increment, so the count cannot pass 4.
    while (shownLines == MaxLines)
        co_await NextFrame();
    ++shownLines;
    const Node line = sampleNoti.Create(lines);
    Label(line.FindNode("message")).SetText(message);
    line.SetActive(true);
    co_await Seconds(ShowSeconds);

    for (ActionEaseInverval fade(FadeSeconds, TweenType::Circ_EaseOut); !fade.IsFinished();) {
        line.SetOpacity(1 - fade.Step(Time::Delta()));
        co_await NextFrame();
    }
    line.Destroy();
    --shownLines;
}

} // namespace velmor
