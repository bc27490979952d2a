/*
 * Runs the patrol tab: the daily count, the countdown to the next patrol and the sending of a
 * hero. State comes from the client model's summon data; a change in its version triggers a full
 * Refresh, while the countdown alone is redrawn once a second. A patrol goes from DoPatrol through
 * the hero dialog to SendPatrol, and a successful answer refreshes the tab and shows the reward.
 */
#include "features/heroes/recruit/RecruitHeroTabExplore.h"

#include "app/GameFlow.h"
#include "base/Format.h"
#include "base/Numbers.h"
#include "data/ids/ItemId.h"
#include "data/text/TextData.h"
#include "engine/core/Time.h"
#include "features/heroes/recruit/PatrolAssignHeroUI.h"
#include "state/models/ClientModel.h"
#include "state/models/events/ActivityModel.h"
#include "state/models/player/GameModel.h"
#include "state/requests/heroes/HeroResponses.h"
#include "ui_common/GameUI.h"
#include "ui_common/dialogs/OpenDialog.h"
#include "ui_common/heroes/HeroSelectList.h"
#include "ui_common/icons/Icons.h"
#include "ui_common/text/TextStyle.h"
#include "ui_common/text/TimeText.h"

namespace velmor {
namespace {

constexpr int PatrolLevel = 5;
constexpr int PatrolsPerDay = 10;

const ClientModel& Client()
{
    return GameFlow::Instance().Client();
}

// In seconds by the server's clock, and negative once the time has passed.
int64_t CooldownLeft()
{
    return Client().Activity().SummonData().PatrolFreeAt() - Client().ServerNow();
}

// Local time, used just to notice that a second has gone by; the countdown itself is reckoned from
// server time.
std::int64_t WholeSeconds()
{
    return FloorToInt(Time::Now());
}

void ShowPatrolMessage(Text message)
{
    GameUI::Instance().ShowMessage(TextData::getClientText(Text::PatrolTitle), TextData::getClientText(message));
}

} // namespace

VELMOR_CONTROLLER(RecruitHeroTabExplore);

void RecruitHeroTabExplore::OnCreate()
{
    rewardExp.SetSprite(UIHelper::GetItemIcon(ItemId::HeroExpLarge));
    rewardTicket.SetSprite(UIHelper::GetItemIcon(ItemId::SummonTicket));
}

void RecruitHeroTabExplore::OnSwitch(bool active)
{
    if (active)
        Refresh();
}

void RecruitHeroTabExplore::Refresh()
{
    // The result is ignored on purpose: the call notes the version drawn now, so OnUpdate doesn't
    // refresh again for the same one.
    versionSummon.Changed(Client().Activity().SummonData().Version());
    // Below the required level the notice takes the place of the content. Level 5 is already
    // enough.
    const bool open = Client().GameModel().Level() >= PatrolLevel;
    content.SetActive(open);
    textNotify.SetActive(!open);
    finishedCount.SetText(Format(
        "{0}/{1}", UIHelper::Colored(ToString(Client().Activity().SummonData().PatrolDailyCount()), TextColor::Gain),
        PatrolsPerDay));
    RefreshTimer();
}

void RecruitHeroTabExplore::RefreshTimer()
{
    const int64_t remaining = CooldownLeft();
    // Zero still counts as running, so the label shows the last second and disappears when the
    // remainder falls to -1. DoPatrol is already open at 0.
    runningTimer = remaining >= 0;
    finishedAtHolder.SetActive(runningTimer);
    if (runningTimer)
        finishedAt.SetText(UIHelper::RunningTimer(remaining));
    // Remembers the second just drawn. After a draw at 41.2, OnUpdate waits until local time
    // reaches 42.
    prevSec = WholeSeconds();
}

// Runs often, so it does little: a new version redraws everything and returns, since Refresh
// includes the timer. Once the countdown has stopped, only a version change leads to more work.
void RecruitHeroTabExplore::OnUpdate()
{
    // A new day, or a patrol sent from elsewhere, comes as a sync.
    if (versionSummon.Changed(Client().Activity().SummonData().Version()))
        return Refresh();
    if (runningTimer && WholeSeconds() != prevSec)
        RefreshTimer();
}

void RecruitHeroTabExplore::DoPatrol()
{
    // Rest is checked before the daily limit, so a player held back by both is told about the
    // rest. With 9 patrols done a tenth may go; with 10 it is refused.
    if (CooldownLeft() >= 1)
        return ShowPatrolMessage(Text::PatrolResting);
    if (Client().Activity().SummonData().PatrolDailyCount() >= PatrolsPerDay)
        return ShowPatrolMessage(Text::PatrolDailyLimit);
    OpenDialog<PatrolAssignHeroUI>("UI/PatrolAssignHeroUI", Owned([this](PatrolAssignHeroUI& dialog) {
                                       // Kept so that SendPatrol can dismiss the dialog after the
                                       // answer. The reference is weak, as the player may have
                                       // closed it by then.
                                       patrolDialog = dialog;
                                       dialog.Show(HeroSelectList::PlayerHeroes(),
                                                   Owned([this](int heroId) { SendPatrol(heroId); }));
                                   }));
}

void RecruitHeroTabExplore::SendPatrol(int heroId)
{
    // No hero is sent as 0 too: the server says what is missing.
    GameFlow::Instance().NET_Patrol(heroId, Owned([this](const PatrolResponse& response) {
                                        // After a failure the dialog stays as it is, so another
                                        // hero can be tried.
                                        if (!response.Success())
                                            return;
                                        // The dialog goes before the reward is shown, and Refresh
                                        // brings the count and countdown up to date in between.
                                        if (patrolDialog)
                                            patrolDialog->Release();
                                        Refresh();
                                        GameUI::Instance().ShowGiftRewards(response.Reward);
                                    }));
}

} // namespace velmor
