/*
 * Runs the sale tab with its three sub-tabs and the timed free chest. Sub-tabs are made when first
 * selected, and activeGroup points to the one in view; OnTabChanged is the single place that sets
 * it to a new one. OnRefreshUI drives everything that changes over time: the chest countdown each
 * second, the equipment sub-tab's presence when the activity data changes, and the active
 * sub-tab's own refresh. Purchases and the chest go through server requests whose replies update
 * the view.
 */
#include "features/events/saleoff/RewardTabSaleOff.h"

#include "app/GameFlow.h"
#include "app/analytics/AnalyticsManager.h"
#include "base/Numbers.h"
#include "engine/core/Time.h"
#include "features/events/saleoff/SaleOffChestInfoUI.h"
#include "features/events/saleoff/SaleOffTabBundle.h"
#include "features/events/saleoff/SaleOffTabEquipmentSet.h"
#include "state/models/ClientModel.h"
#include "state/models/events/ActivityModel.h"
#include "state/models/rewards/GiftPack.h"
#include "state/requests/shop/ShopResponses.h"
#include "ui_common/GameUI.h"
#include "ui_common/dialogs/OpenDialog.h"
#include "ui_common/text/TimeText.h"

#include <array>

namespace velmor {
namespace {

const ClientModel& Client()
{
    return GameFlow::Instance().Client();
}

std::int64_t WholeSeconds()
{
    return FloorToInt(Time::Now());
}

// This and the next three share one signature, so SubTab can pass them as plain functions and the
// bundle tab can fetch the current model from the activity whenever it needs it.
const BundleSaleOffModel& Resource1(const ActivityModel& activity)
{
    return activity.BundleSaleOffResource1();
}

const BundleSaleOffModel& Resource2(const ActivityModel& activity)
{
    return activity.BundleSaleOffResource2();
}

const BundleSaleOffModel& Upgrade1(const ActivityModel& activity)
{
    return activity.BundleSaleOffUpgrade1();
}

const BundleSaleOffModel& Upgrade2(const ActivityModel& activity)
{
    return activity.BundleSaleOffUpgrade2();
}

} // namespace

VELMOR_CONTROLLER(RewardTabSaleOff);

bool RewardTabSaleOff::IsEquipmentSetSaleOffActive()
{
    for (const auto& [id, set] : Client().Activity().SaleOffEquipmentSets()) {
        if (set->IsSetDisable())
            continue;
        // An expiry of 0 stands for no end; otherwise the set counts as active until the server's
        // time reaches it.
        return set->ExpireAt() == 0 || Client().ServerNow() < set->ExpireAt();
    }
    return false;
}

void RewardTabSaleOff::OnCreate()
{
    // The loop captures pointers to member toggles, so they stay valid as long as the tab does.
    for (const Toggle* toggle : {&toggleEquipments, &toggleResources, &toggleUpgrades})
        toggle->OnChanged().Add(Owned([this, toggle](bool on) { OnTabChanged(*toggle, on); }));
}

// Compares toggles by address. Resources and upgrades use the same SaleOffTabBundle class and
// differ only in the bundle getters and the flag passed to BuyBundle.
UIGroup& RewardTabSaleOff::SubTab(const Toggle& toggle)
{
    if (&toggle == &toggleEquipments)
        return tabEquipments.Show();
    const bool upgrades = &toggle == &toggleUpgrades;
    return (upgrades ? tabUpgrades : tabResources).Show([this, upgrades](SaleOffTabBundle& tab) {
        for (int index = 0; index < SaleOffTabBundle::ViewCount; ++index)
            tab.ButtonBuy(index).OnClick().Add(Owned([this, upgrades, index] { BuyBundle(upgrades, index); }));
        using Bundles = std::array<SaleOffTabBundle::BundleOf, SaleOffTabBundle::ViewCount>;
        tab.Init(upgrades ? Bundles{&Upgrade1, &Upgrade2} : Bundles{&Resource1, &Resource2});
    });
}

// Gives the sub-tab only if it has already been made, so callers must check the result; it never
// creates one.
Weak<SaleOffTabBundle> RewardTabSaleOff::MadeBundles(bool upgrades) const
{
    return (upgrades ? tabUpgrades : tabResources).MadePart();
}

// Switching off stops the countdown but keeps activeGroup, so coming back shows the same sub-tab.
// Only without one, at first or after CleanUp, is a sub-tab chosen.
void RewardTabSaleOff::OnSwitch(bool active)
{
    if (!active) {
        runningTimer = false;
        return;
    }
    if (!activeGroup) {
        // Records the current version, so the next refresh does not treat it as news and check the
        // equipment sets again.
        versionActivity.Changed(Client().Activity().Version());
        SelectFirstSubTab();
    } else {
        activeGroup->Switch(true);
    }
    RefreshTimer();
}

// Equipment sets come first when one is on sale, otherwise resources. The toggle is set silently
// and OnTabChanged called by hand, so the selection happens exactly once.
void RewardTabSaleOff::SelectFirstSubTab()
{
    const bool sets = IsEquipmentSetSaleOffActive();
    toggleEquipments.SetActive(sets);
    const Toggle& first = sets ? toggleEquipments : toggleResources;
    // A kept window may still have this toggle on, and then no event would come.
    first.SetOnSilently(true);
    OnTabChanged(first, true);
}

// The off event of the toggle being left is ignored, as the on event of the new one handles both
// sides.
void RewardTabSaleOff::OnTabChanged(const Toggle& toggle, bool on)
{
    if (!on)
        return;
    if (activeGroup)
        activeGroup->Switch(false);
    activeGroup = &SubTab(toggle);
    // Goes through all made sub-tabs because CleanUp clears activeGroup: a sub-tab still on from
    // before would not be switched off by the line above.
    const Weak<UIGroup> made[] = {tabEquipments.MadePart(), MadeBundles(false), MadeBundles(true)};
    for (const Weak<UIGroup>& tab : made) {
        if (tab && tab != activeGroup)
            tab->Switch(false);
    }
    activeGroup->Switch(true);
}

void RewardTabSaleOff::OnRefreshUI(UIController& controller)
{
    // This runs on every refresh, so the whole second is compared first and the label is redrawn
    // at most once a second.
    if (runningTimer && WholeSeconds() != prevSec)
        RefreshTimer();
    if (versionActivity.Changed(Client().Activity().Version())) {
        // The chest may have been taken or moved elsewhere.
        RefreshTimer();
        CheckEquipmentSets();
    }
    // A dynamic_cast of a null pointer yields null, so this also covers the case with no active
    // sub-tab, as well as one that does not listen.
    if (auto* listener = dynamic_cast<IRefreshUIListener*>(activeGroup.Get()))
        listener->OnRefreshUI(controller);
}

void RewardTabSaleOff::CheckEquipmentSets()
{
    const bool sets = IsEquipmentSetSaleOffActive();
    toggleEquipments.SetActive(sets);
    // If the sale ends while its sub-tab is open, the switch waits for the end of the frame, so
    // OnRefreshUI can finish with the current activeGroup. The tab is passed as a parameter
    // because a coroutine keeps its parameters, while captures would be lost with the temporary
    // lambda.
    if (!sets && activeGroup && activeGroup == Weak<UIGroup>(tabEquipments.MadePart()))
        StartRoutine([](RewardTabSaleOff& tab) -> Routine {
            co_await EndOfFrame();
            tab.SelectFirstSubTab();
        }(*this));
}

void RewardTabSaleOff::CleanUp()
{
    runningTimer = false;
    // Forgetting the active sub-tab makes the next OnSwitch choose the first one again.
    activeGroup = nullptr;
    if (const Weak<SaleOffTabEquipmentSet> sets = tabEquipments.MadePart())
        sets->CleanUp();
    for (const bool upgrades : {false, true})
        if (const Weak<SaleOffTabBundle> bundles = MadeBundles(upgrades))
            bundles->Clean();
}

void RewardTabSaleOff::BuyBundle(bool upgrades, int index)
{
    const ActivityModel& activity = Client().Activity();
    const BundleSaleOffModel& bundle =
        upgrades ? (index == 0 ? activity.BundleSaleOffUpgrade1() : activity.BundleSaleOffUpgrade2())
                 : (index == 0 ? activity.BundleSaleOffResource1() : activity.BundleSaleOffResource2());
    // A negative price means there is nothing to buy, and no request is sent.
    if (bundle.SaleOffCash() < 0)
        return;
    GameFlow::Instance().NET_BuyBundleSaleOff(
        bundle.BundleId(), bundle.SaleOffCash(), Owned([this, upgrades, index](const BuySaleOffBundleResponse& reply) {
            if (!reply.Success())
                return;
            if (!reply.Reward->IsEmptyGift())
                GameUI::Instance().ShowGiftRewards(reply.Reward);
            // Looked up again when the reply arrives, as the sub-tab may be gone by then.
            if (const Weak<SaleOffTabBundle> bundles = MadeBundles(upgrades))
                bundles->CheckRefresh();
            const char* const events[2][2] = {{"buy_saleoff_resource1", "buy_saleoff_resource2"},
                                              {"buy_saleoff_upgrade1", "buy_saleoff_upgrade2"}};
            // The rows are resources then upgrades, the columns the first and second bundle:
            // upgrades with index 1 sends buy_saleoff_upgrade2.
            GameFlow::Instance().Analytics().TrackEvent(events[upgrades ? 1 : 0][index == 0 ? 0 : 1], false);
        }));
}

void RewardTabSaleOff::ReceiveReward()
{
    GameFlow::Instance().NET_GetSaleOffChest(Owned([this](const GetSaleOffChestResponse& reply) {
        if (!reply.Success())
            return;
        if (!reply.Reward->IsEmptyGift())
            GameUI::Instance().ShowGiftRewards(reply.Reward);
        // Reads the chest's next time from the activity data, which decides whether the receive
        // button gives way to the countdown.
        RefreshTimer();
    }));
}

void RewardTabSaleOff::ShowChestRewardInfo()
{
    OpenDialog<SaleOffChestInfoUI>("UI/SaleOffChestInfoUI",
                                   Owned([](SaleOffChestInfoUI& dialog) { dialog.RefreshTimer(); }));
}

// The chest is ready when no time is left. A refresh at 5000 with the server at 4910 leaves 90
// seconds, so the timer shows and the button hides.
void RewardTabSaleOff::RefreshTimer()
{
    const std::int64_t left = Client().Activity().SaleOffChestRefreshAt() - Client().ServerNow();
    runningTimer = left > 0;
    btnReceive.SetActive(!runningTimer);
    groupChestTimer.SetActive(runningTimer);
    if (runningTimer)
        timerText.SetText(UIHelper::RunningTimer4(left));
    // Noted on every call, whatever caused it, so that OnRefreshUI does not redraw again within
    // the same second.
    prevSec = WholeSeconds();
}

} // namespace velmor
