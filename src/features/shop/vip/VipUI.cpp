/*
 * Shows the player's VIP standing beside a page of benefits for one selected level, which need not
 * be the player's own. A changed VIP version redraws the window, a changed activity version only
 * the daily reward, and each new second only the header's clock. The arrows move the selected
 * level through ShowVipBonus, which ends by redrawing the reward for that page. Buying time or
 * points is left to the item dialog.
 */
#include "features/shop/vip/VipUI.h"

#include "app/GameFlow.h"
#include "base/Format.h"
#include "data/tables/events/EventRewardInfo.h"
#include "data/tables/shop/VipInfo.h"
#include "features/shop/vip/OpenVip.h"
#include "features/shop/vip/VipAddTimeUI.h"
#include "features/shop/vip/VipHeader.h"
#include "state/models/ClientModel.h"
#include "state/models/events/ActivityModel.h"
#include "state/models/events/EventId.h"
#include "state/models/player/GameModel.h"
#include "state/requests/quests/QuestResponses.h"
#include "ui_common/dialogs/OpenDialog.h"
#include "ui_common/rewards/GiftItemCell.h"
#include "ui_common/text/Formats.h"

#include <algorithm>

namespace velmor {
namespace {

constexpr int FirstVipPage = 1;
constexpr int TopVipLevel = 15;

ClientModel& Client()
{
    return GameFlow::Instance().Client();
}

const PackVipInfo& Vip()
{
    return Client().GameModel().VipInfo();
}

} // namespace

VELMOR_CONTROLLER(VipUI);

void OpenVip()
{
    OpenDialog<VipUI>("UI/VipUI", GameUI::Instance().Owned([](VipUI& dialog) { dialog.Show(); }));
}

VipUI::VipUI() : header(this, "header") {}

void VipUI::Show()
{
    // No level equals -1, so the first Refresh takes the branch that opens the player's page.
    levelVip = -1;
    versionVip.Reset();
    versionActivity.Reset();
    OnUIRefresh();
}

void VipUI::OnUIRefresh()
{
    const ClientModel& client = Client();
    // Either branch redraws the daily reward. When VIP has changed, the activity watch is not
    // asked and can still report its change on the next pass.
    if (versionVip.Changed(Vip().Version()))
        Refresh();
    else if (versionActivity.Changed(client.Activity().Version()))
        RefreshDailyVIPRewards();
    if (header->IsRunning() && second.Changed(client.ServerNow()))
        header->RefreshTimer(Vip(), client.ServerNow());
}

void VipUI::Refresh()
{
    const PackVipInfo& vip = Vip();
    // Records the second that the header draws next, so the clock check in OnUIRefresh does not
    // draw it twice.
    second.Changed(Client().ServerNow());
    header->Refresh(vip, Client().ServerNow());
    objBtnAddExp.SetActive(vip.Level() < TopVipLevel);
    // The same one-second limit as in the header, so the button offered agrees with the group
    // shown there.
    const bool active = vip.ExpiredAt() - Client().ServerNow() >= 1;
    buttonActive.SetActive(!active);
    buttonAddTime.SetActive(active);
    // Only a change of level turns the page. Other VIP changes, such as added time, leave the
    // player on the page being read.
    if (vip.Level() != levelVip) {
        levelVip = vip.Level();
        ShowVipBonus(levelVip);
    } else {
        RefreshDailyVIPRewards();
    }
}

void VipUI::ShowVipBonus(int level)
{
    // Level 0 has no benefits of its own: its page is the first level's.
    selectedLevel = std::clamp(level, FirstVipPage, TopVipLevel);
    selectedVipLevel.SetText(Format(TextFormat::VipPage, selectedLevel));
    // Hiding the arrows at both ends keeps the next and previous steps within 1 to 15.
    objNext.SetActive(selectedLevel < TopVipLevel);
    objPrev.SetActive(selectedLevel > FirstVipPage);
    const VipInfo* info = VipInfo::Find(selectedLevel);
    vipDescription.SetText(info ? info->Description : "");
    RefreshDailyVIPRewards();
}

void VipUI::RefreshDailyVIPRewards()
{
    const EventRewardInfo* reward = EventRewardInfo::Find(selectedLevel);
    // A level without a reward row gives 0 rows, which empties the gift list instead of keeping
    // the last page's gifts.
    const int rows = reward ? static_cast<int>(reward->Reward.size()) : 0;
    gifts.Resize(rows);
    for (int i = 0; i < rows; ++i)
        gifts[i].ShowGift(reward->Reward[static_cast<std::size_t>(i)]);

    const EventVipRewardData& daily = Client().Activity().EventVipData();
    const bool claimable = daily.CanGetReward();
    // Paging to level 5 as a level 3 player leaves only the text, without a claim button. A level
    // 0 player gets the same on page 1, since 1 is not 0.
    const bool onLevel = selectedLevel == Vip().Level();
    objGetRewards.SetActive(claimable && onLevel);
    objReceivedRewards.SetActive(daily.Enable() && !claimable && onLevel);
    objDailyRewardText.SetActive(!onLevel || !daily.Enable());
}

void VipUI::ReceiveVipRewards()
{
    GameFlow::Instance().NET_GetEventReward(EventId::VipReward, Owned([this](const ReceiveEventRewardResponse& reply) {
                                                if (!reply.Success())
                                                    return;
                                                GameUI::Instance().ShowGiftRewards(reply.Reward);
                                                // Redrawn at once, so the claim button follows the
                                                // new state without waiting for the activity watch.
                                                RefreshDailyVIPRewards();
                                            }));
}

void VipUI::AddVIPTime()
{
    OpenVipItems(false);
}

void VipUI::AddVIPPoint()
{
    OpenVipItems(true);
}

} // namespace velmor
