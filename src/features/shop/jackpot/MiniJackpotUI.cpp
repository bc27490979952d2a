/*
 * Runs the promotion's wheel: it draws the totals, the tickets, the slots already won and the time
 * left, and sends spins of one or ten tickets. Refresh draws the whole window from the model,
 * while OnUIRefresh calls it only for a new version and otherwise keeps the timer going. A single
 * spin locks the window and is played by the base wheel, which calls Refresh at the end. Ten spins
 * skip the wheel and show their rewards in a pop-up.
 */
#include "features/shop/jackpot/MiniJackpotUI.h"

#include "app/GameFlow.h"
#include "base/Format.h"
#include "data/text/TextData.h"
#include "features/shop/jackpot/OpenJackpot.h"
#include "state/models/ClientModel.h"
#include "state/models/events/ActivityModel.h"
#include "state/requests/shop/ShopResponses.h"
#include "ui_common/dialogs/OpenDialog.h"
#include "ui_common/rewards/GiftItemCell.h"
#include "ui_common/text/TextStyle.h"
#include "ui_common/text/TimeText.h"

#include <algorithm>

namespace velmor {
namespace {

// The twelfth slot, counted from 0. The base wheel puts the cash prize here.
constexpr int PrizeSlot = 11;
constexpr int OneTicket = 1;
constexpr int TenTickets = 10;

ClientModel& Client()
{
    return GameFlow::Instance().Client();
}

} // namespace

VELMOR_CONTROLLER(MiniJackpotUI);

void OpenMiniJackpot()
{
    OpenDialog<MiniJackpotUI>("UI/MiniJackpotUI",
                              GameUI::Instance().Owned([](MiniJackpotUI& dialog) { dialog.Show(); }));
}

MiniJackpotUI::MiniJackpotUI() : LuckyWheel(PrizeSlot) {}

const MiniJackpotModel& MiniJackpotUI::Model() const
{
    return Client().Activity().MiniJackpotModel();
}

void MiniJackpotUI::Show()
{
    // A kept window closed during a spin would otherwise stay locked.
    ClearSpin();
    Refresh();
}

void MiniJackpotUI::OnUIRefresh()
{
    if (preSec.Changed(Client().ServerNow()))
        RefreshTimer();
    // The order of the test matters: during a result the version is left uncompared, so its change
    // is still there to be noticed later.
    if (!showingResult && versionJackpot.Changed(Model().Version()))
        Refresh();
}

void MiniJackpotUI::Refresh()
{
    objLockOverlay.SetActive(false);
    const MiniJackpotModel& jackpot = Model();
    // Notes the version being drawn, which spares a second redraw of the same state on the next
    // OnUIRefresh.
    versionJackpot.Changed(jackpot.Version());
    const EventSuKienKMModel& promotion = jackpot.BasicData();
    // Counts and sums below 0 are none, and the spin after the last one counted may lie past the largest int.
    totalCash.SetText(Format("{0:N0}", std::max(promotion.PurchasedCash(), 0)));
    // The number shown is that of the coming spin: 4 spins made show 5, and a count of -3 shows 1.
    // Widening comes before the addition, so 2147483647 gives 2147483648.
    spinNumber.SetText(
        TextData::getClientText(Text::MiniJackpotSpinNumber, std::int64_t{std::max(jackpot.SpinNumber(), 0)} + 1));
    jackpotCash.SetText(Format("{0:N0}", jackpot.JackpotCash()));
    RefreshTimer();
    for (int slot = 0; slot < SlotCount(); ++slot) {
        ShowSlot(rewardGifts[slot], slot);
        // The layout may hold fewer ticks than slots; a slot past the last tick is drawn without
        // one.
        if (slot < tickedRewards.Count())
            tickedRewards[slot].SetActive(jackpot.IsSlotWon(slot));
    }
    const int gifts = std::max(promotion.NumOfGifts(), 0);
    // With 5 gifts and 2 opened the label reads 3/5, the 3 in green. With 5 or more opened it
    // reads 0/5 without colour.
    const std::int64_t left = std::int64_t{gifts} - std::max(promotion.NumOfOpenedGifts(), 0);
    const std::string tickets = left < 1
                                    ? Format("0/{0}", gifts)
                                    : Format("{0}/{1}", UIHelper::Colored(ToString(left), TextColor::Green), gifts);
    currentTickets.SetText(TextData::getClientText(Text::MiniJackpotTickets, tickets));
}

void MiniJackpotUI::ShowSlot(GiftItemCell& cell, int slot) const
{
    // A slot that the server left out shows empty.
    const auto row = Client().Activity().MiniJackpotDynamicRewards().Get(slot);
    // Both branches make a span so that the choice has one type. The empty one stands for a slot
    // without a reward.
    cell.ShowGift(row ? std::span<const int>(row->Values()) : std::span<const int>());
}

void MiniJackpotUI::RefreshTimer()
{
    // A promotion that has run out shows 0 rather than a negative time.
    const int64_t left = std::max<int64_t>(0, Model().BasicData().ExpiredAt() - Client().ServerNow());
    timer.SetText(UIHelper::RunningTimer5(left));
}

void MiniJackpotUI::Spinx1()
{
    if (showingResult)
        return;
    GameFlow::Instance().NET_MiniJackpot(OneTicket, Owned([this](const SpinMiniJackpotResponse& reply) {
                                             // From here to the end of the result, OnUIRefresh
                                             // makes no full redraw, so the slots keep their look
                                             // while the highlight runs. PlayResultOf leads to
                                             // EndResult, which redraws and unlocks.
                                             LockForResult();
                                             if (reply.Success())
                                                 return PlayResultOf(reply.Index, reply.Reward);
                                             // A failed spin has nothing to play, so the lock is
                                             // lifted directly and the window is not redrawn.
                                             objLockOverlay.SetActive(false);
                                             showingResult = false;
                                         }));
}

void MiniJackpotUI::Spinx10()
{
    if (showingResult)
        return;
    // These rewards do not pass through PlayResultOf, so no EndResult follows and the redraw is
    // called here, after the pop-up has been asked for.
    GameFlow::Instance().NET_MiniJackpot(TenTickets, Owned([this](const SpinMiniJackpotResponse& reply) {
                                             showingResult = false;
                                             objLockOverlay.SetActive(false);
                                             if (!reply.Success())
                                                 return;
                                             GameUI::Instance().ShowRewardsMulti(reply.Reward);
                                             Refresh();
                                         }));
}

} // namespace velmor
