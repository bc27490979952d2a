#include "ui_common/notices/SystemNotiMessageUI.h"

#include "engine/core/Time.h"
#include "framework/ui/ActionEaseInverval.h"

namespace velmor {
namespace {

constexpr double ShowSeconds = 1.5;
constexpr float FadeSeconds = 0.75f;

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
    const Node line = TakeLine();
    Label(line.FindNode("message")).SetText(message);
    line.SetOpacity(1);
    line.SetActive(true);
    line.BringToFront();
    co_await Seconds(ShowSeconds);

    for (ActionEaseInverval fade(FadeSeconds, TweenType::Circ_EaseOut); !fade.IsFinished();) {
        line.SetOpacity(1 - fade.Step(Time::Delta()));
        co_await NextFrame();
    }
    line.SetActive(false);
    poolMessages.push_back(line);
}

Node SystemNotiMessageUI::TakeLine()
{
    if (poolMessages.empty())
        return sampleNoti.Create(GetNode());
    const Node line = poolMessages.back();
    poolMessages.pop_back();
    return line;
}

} // namespace velmor
