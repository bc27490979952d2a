/*
 * Runs the big wheel: it draws prices, rewards, the shared cash prize and the countdown from the
 * client's models, and sends spins and reward refreshes. OnUIRefresh compares those models with
 * what was last drawn and redraws the parts that changed. A single spin passes its reply to the
 * base wheel, which plays it and then calls Refresh; ten spins go straight to a pop-up. While a
 * result plays, showingResult holds back the full redraw and further spins.
 */
#include "features/shop/jackpot/JackpotUI.h"

#include "app/GameFlow.h"
#include "base/Format.h"
#include "data/tables/heroes/HeroInfo.h"
#include "data/tables/world/CastleInfo.h"
#include "data/tables/world/KingdomInfo.h"
#include "engine/core/Time.h"
#include "features/heroes/detail/OpenHeroDetail.h"
#include "features/shop/jackpot/OpenJackpot.h"
#include "framework/ui/ActionEaseInverval.h"
#include "state/models/ClientModel.h"
#include "state/models/events/ActivityModel.h"
#include "state/models/events/EventId.h"
#include "state/models/player/GameModel.h"
#include "state/models/player/PriceModel.h"
#include "state/requests/shop/ShopResponses.h"
#include "ui_common/dialogs/OpenDialog.h"
#include "ui_common/rewards/GiftItemCell.h"
#include "ui_common/text/TextStyle.h"
#include "ui_common/text/TimeText.h"
#include "ui_common/widgets/NumberRun.h"

#include <algorithm>

namespace velmor {
namespace {

// Slots count from 0, so 13 is the fourteenth.
constexpr int PrizeSlot = 13;
// These are the kinds of spin sent with the request, not numbers of spins: a single spin goes out
// as 9.
enum SpinType { OneSpin = 9, TenSpins = 10 };
constexpr double FlowerStaySeconds = 0.5;
constexpr double FlowerFadeSeconds = 0.75;

ClientModel& Client()
{
    return GameFlow::Instance().Client();
}

std::string Cash(int amount)
{
    return Format("{0:N0}", amount);
}

/// A price below 0 is none that could be paid: it reads as unknown, and nothing is bought at it.
std::string Price(int amount)
{
    return amount < 0 ? std::string(UIHelper::UnknownMark) : Cash(amount);
}

} // namespace

VELMOR_CONTROLLER(JackpotUI);

void OpenJackpot()
{
    OpenDialog<JackpotUI>("UI/JackpotUI", GameUI::Instance().Owned([](JackpotUI& dialog) { dialog.Show(); }));
}

JackpotUI::JackpotUI() : LuckyWheel(PrizeSlot), numberRun(this, "numberRun") {}

const JackpotModel& JackpotUI::Model() const
{
    return Client().Activity().Jackpot();
}

void JackpotUI::Show()
{
    // A spin left running from the last opening has to stop before the redraw, or it would go on
    // lighting borders over the fresh wheel.
    ClearSpin();
    tetflowerEffect.SetActive(false);
    Refresh();
    // Set after the first redraw, so the running number gets false for its first value and true
    // for later ones.
    initialized = true;
}

void JackpotUI::OnUIRefresh()
{
    if (preSec.Changed(Client().ServerNow()))
        RefreshTimer();
    // While a result plays, the version is not even compared, so the change is not used up. The
    // redraw at the end of the result then takes it in.
    if (!showingResult && versionJackpot.Changed(Model().Version()))
        Refresh();
    // This check does not wait for a result to finish, so the shared prize keeps moving during a
    // spin.
    if (bigCash != Client().BigJackpotCash())
        RefreshBigCash();
}

void JackpotUI::Refresh()
{
    objLockOverlay.SetActive(false);
    const JackpotModel& jackpot = Model();
    // Called for its effect: it notes the version drawn here, so that the next OnUIRefresh does
    // not draw the same state again.
    versionJackpot.Changed(jackpot.Version());
    const ClientModel& client = Client();
    const bool free = jackpot.FreeTickets() > 0;
    objFreeTickets.SetActive(free);
    luckyx1Price.SetActive(!free);
    if (!free)
        luckyx1Price.SetText(Price(client.GetPrice(PriceId::JackpotSpin)));
    luckyx10Price.SetText(Price(client.GetPrice(PriceId::JackpotSpinTen)));
    refreshCash.SetText(Price(client.GetPrice(PriceId::JackpotRefresh)));
    RefreshBigCash();
    RefreshTimer();
    for (int slot = 0; slot < SlotCount(); ++slot) {
        // A later hero replaces an earlier one: with heroes in slots 2 and 7, the button shows the
        // one from slot 7.
        if (slot < jackpot.Rewards().Count())
            for (const auto& [id, hero] : jackpot.Rewards()[slot]->ListHeroes())
                // A hero whom the realm does not know has no page to show.
                if (HeroInfo::Find(hero->Id()))
                    heroReward = hero;
        ShowSlot(rewardGifts[slot], slot);
    }
    buttonHeroReward.SetActive(static_cast<bool>(heroReward));
}

// Shows one gift of the slot's pack, the first found in the order resources, gems, items,
// equipment, heroes. A pack with both a gem and an item therefore shows the gem. A slot past the
// reward list, or a pack with none of these, gets an empty gift.
void JackpotUI::ShowSlot(GiftItemCell& cell, int slot) const
{
    const auto& rewards = Model().Rewards();
    if (slot >= rewards.Count())
        return cell.ShowGift(std::span<const int>());
    const GiftPack& reward = *rewards[slot];
    if (const auto& all = reward.Resources(); all.Count() > 0)
        return cell.ShowGift(*all.begin()->second);
    if (const auto& all = reward.Gems(); all.Count() > 0)
        return cell.ShowGift(*all.begin()->second);
    if (const auto& all = reward.Items(); all.Count() > 0)
        return cell.ShowGift(*all.begin()->second);
    if (const auto& all = reward.Equipments(); all.Count() > 0)
        return cell.ShowGift(*all.begin()->second);
    if (const auto& all = reward.ListHeroes(); all.Count() > 0)
        return cell.ShowGift(*all.begin()->second);
    cell.ShowGift(std::span<const int>());
}

void JackpotUI::RefreshBigCash()
{
    // Stored before it is shown, since OnUIRefresh compares against this copy to find the next
    // change.
    bigCash = Client().BigJackpotCash();
    numberRun->SetValue(bigCash, initialized);
}

void JackpotUI::RefreshTimer()
{
    // Once the refresh time has passed the countdown stays at 0: a refresh due at 100 gives 0 at
    // 130, not -30.
    const int64_t left = std::max<int64_t>(0, Model().NextRefreshAt() - Client().ServerNow());
    nextRefreshTimer.SetText(UIHelper::RunningTimer(left));
}

void JackpotUI::Luckyx1()
{
    if (showingResult)
        return;
    // A free ticket makes the price 0, so the spin goes out even when the cash price is unknown.
    // Without a ticket, a price below 0 stops it.
    const int cash = Model().FreeTickets() >= 1 ? 0 : Client().GetPrice(PriceId::JackpotSpin);
    if (cash < 0)
        return;
    GameFlow::Instance().NET_Jackpot(OneSpin, cash, Owned([this](const BuyJackpotResponse* reply) {
                                         // The lock set here is lifted in one of two ways:
                                         // EndResult lifts it after a success, and the lines below
                                         // do so after a failure.
                                         LockForResult();
                                         // A missing reply counts as a failed spin.
                                         if (reply && reply->Success())
                                             return PlayResultOf(reply->Index, reply->Reward);
                                         objLockOverlay.SetActive(false);
                                         showingResult = false;
                                     }),
                                     true);
}

void JackpotUI::Luckyx10()
{
    const int cash = Client().GetPrice(PriceId::JackpotSpinTen);
    if (showingResult || cash < 0)
        return;
    // The wheel does not turn for ten spins. The rewards appear together in the pop-up, and the
    // redraw then brings in the new prices and slots.
    GameFlow::Instance().NET_Jackpot(TenSpins, cash, Owned([this](const BuyJackpotResponse* reply) {
                                         showingResult = false;
                                         objLockOverlay.SetActive(false);
                                         if (!reply || !reply->Success())
                                             return;
                                         GameUI::Instance().ShowRewardsMulti(reply->Reward);
                                         Refresh();
                                     }),
                                     true);
}

void JackpotUI::RefreshRewards()
{
    const int cash = Client().GetPrice(PriceId::JackpotRefresh);
    if (cash < 0)
        return;
    GameFlow::Instance().NET_RefreshJackpot(cash, Owned([this](bool success) {
                                                // A refused refresh leaves the wheel as drawn.
                                                if (success)
                                                    Refresh();
                                            }),
                                            true);
}

void JackpotUI::ShowHeroReward()
{
    if (!heroReward)
        return;
    const ClientModel& client = Client();
    // The castle named on the page is the capital of the hero's own kingdom, not one of the
    // player's.
    const KingdomInfo& kingdom = KingdomInfo::Get(heroReward->HeroInfo().Kingdom);
    OpenHeroDetail({.List = {heroReward},
                    .Glory = client.GameModel().Glory(),
                    .PeakGloryLevel = client.GameModel().PeakLevel(),
                    .Castle = CastleInfo::Get(kingdom.Capital).Name,
                    .ViewOnly = true});
}

// The base wheel waits for this routine before it ends the result, so the buttons stay locked for
// the 0.5 seconds of stay and the 0.75 seconds of fading.
Routine JackpotUI::AfterFlyUp(Node cell)
{
    if (Client().IsEventDeactived(EventId::TetFlower))
        co_return;
    const Node layer = tetflowerEffect.Parent();
    // The position is relative to the centre of the effect's parent: a cell centred at (300, 200)
    // in a layer centred at (400, 400) gives (-100, -200).
    tetflowerEffect.SetPosition(cell.ScreenRect().Center() - layer.ScreenRect().Center());
    tetflowerEffect.SetOpacity(1);
    tetflowerEffect.SetActive(true);
    co_await Seconds(FlowerStaySeconds);
    for (ActionEaseInverval ease(FlowerFadeSeconds, TweenType::Cubic_EaseOut);;) {
        tetflowerEffect.SetOpacity(1 - ease.Step(Time::Delta()));
        // Tested after the opacity is set, so the last step is applied before the loop ends.
        if (ease.IsFinished())
            break;
        co_await NextFrame();
    }
    tetflowerEffect.SetActive(false);
}

} // namespace velmor
