/*
 * Plays queued notices one at a time, driven by the per-frame update. A text with progress 0 is
 * being held, progress 1 starts its fade-out, and an empty text with no fade running lets the next
 * notice be taken. `playingActive`, which the fade sets and clears, is what keeps the next notice
 * waiting.
 */
#include "ui_common/war/GuildBattleNotifyMsg.h"

#include "engine/core/Time.h"
#include "ui_common/war/BattleNotifyMsgDataSource.h"
#include "ui_common/widgets/FadeOpacity.h"

namespace velmor {
namespace {

constexpr float FadeSeconds = 0.5f;
// A notice with others behind it goes sooner, so that a burst drains.
constexpr double HoldBeforeMore = 1.0;
constexpr double HoldLast = 1.5;

} // namespace

VELMOR_CONTROLLER(GuildBattleNotifyMsg);

void GuildBattleNotifyMsg::SetDataSource(BattleNotifyMsgDataSource& source, const Owner& owner)
{
    dataSource = &source;
    sourceLife = owner.GetLifetime();
}

void GuildBattleNotifyMsg::OnUpdate()
{
    if (!currentNotifyMsg.empty()) {
        if (currentProgress < 1) {
            if (Time::Now() >= hideTime)
                currentProgress = 1;
            return;
        }
        currentNotifyMsg.clear();
        StartRoutine(PlayActive(false));
        return;
    }
    if (!playingActive)
        TakeNext();
}

void GuildBattleNotifyMsg::TakeNext()
{
    if (!dataSource || sourceLife.expired())
        return;
    std::string msg;
    const int remaining = dataSource->PopBattleNotifyMsg(msg);
    if (msg.empty())
        return;
    currentNotifyMsg = std::move(msg);
    // A notice is the server's text, with the game's own tags at most.
    messageNofity.SetText(currentNotifyMsg);
    currentProgress = 0;
    // The hold counts from the start of the fade-in: a last notice gets 1.5 seconds, of which the
    // first 0.5 goes on fading in.
    hideTime = Time::Now() + (remaining > 0 ? HoldBeforeMore : HoldLast);
    StartRoutine(PlayActive(true));
}

Routine GuildBattleNotifyMsg::PlayActive(bool active)
{
    return FadeOpacity(groupBroadcast, active ? 0 : 1, active ? 1 : 0, FadeSeconds, playingActive);
}

} // namespace velmor
