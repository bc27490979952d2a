/*
 * Draws the home screen's row of offers from the client model and opens the matching window when
 * one is tapped. Redraw forgets the last seen activity version, so RefreshChanged runs ShowOffers,
 * which sets the jackpot button and the badges and then calls Tick. Tick alone decides, from the
 * tutorial state and the server clock, whether the other four offers show, so they can come and go
 * without a new activity version. The big jackpot's figure is checked apart from that version.
 */
#include "features/home/screen/HomeOffers.h"

#include "app/GameFlow.h"
#include "base/Format.h"
#include "data/tables/shop/SaleOffInfo.h"
#include "features/events/seasonal/OpenSeasonalEvents.h"
#include "features/events/window/OpenEvents.h"
#include "features/shop/OpenShop.h"
#include "features/shop/jackpot/OpenJackpot.h"
#include "state/models/ClientModel.h"
#include "state/models/events/ActivityModel.h"
#include "state/models/player/PriceModel.h"
#include "state/rules/shop/SaleOffPrice.h"
#include "ui_common/text/TimeText.h"

#include <algorithm>

namespace velmor {
namespace {

// How many entries are read from both the id list and the price list of the hourly sale; each must
// hold at least this many.
constexpr int HourlyOfferCount = 2;

// Ids and prices are paired by index, and an id that the sale table lacks is skipped. Known offers
// of 20 and 35 percent give 35; with no known offer the result stays 0 and the label reads "-0%".
int BestDiscount(const HourlySaleOffModel& sale)
{
    int best = 0;
    for (int offer = 0; offer < HourlyOfferCount; ++offer)
        if (const int id = sale.SaleOffListIds()[offer]; SaleOffInfo::Contains(id))
            best = std::max(best, DataHelper::GetSaleOffInfo(id, sale.SaleOffListPrices()[offer]).OffPercent);
    return best;
}

/// To the end of the discount or of the offer, whichever comes next. Not positive when neither lies ahead.
int64_t SecondsLeft(const EquipmentSetSaleOffModel& offer, int64_t now)
{
    // The braces make minmax return values rather than references, so the pair outlives the
    // temporaries. With ends at 100 and 500, now = 40 gives 60, now = 200 gives 300 and now = 600
    // gives -100. An end of 0 is simply the earlier one and already past, so the other end counts.
    const auto [early, late] = std::minmax({offer.SaleOffEndAt(), offer.ExpireAt()});
    return (now < early ? early : late) - now;
}

/// A prize announced below zero is none.
int ShownPrize(const ClientModel& client)
{
    return std::max(client.BigJackpotCash(), 0);
}

} // namespace

VELMOR_CONTROLLER(HomeOffers);

std::vector<Rect> HomeOffers::Covers() const
{
    // Countdowns and the jackpot's figure hang below the buttons, into the row's bottom padding.
    const Rect row = GetNode().ScreenRect();
    const float bottom = row.origin.y + row.size.y;
    std::vector<Rect> covers;
    for (const Node* offer :
         {&objEventPayMilestones, &iconChestSaleOff, &objTimeLimitSaleOffGroup, &objJackpot, &objEventMiniJackpot})
        if (offer->IsActive()) {
            Rect cover = offer->ScreenRect();
            // Stretches the rectangle from the offer's own origin to the row's bottom edge: a
            // button at y 10 in a row that ends at 120 gets a height of 110, whatever its own
            // height.
            cover.size.y = bottom - cover.origin.y;
            covers.push_back(cover);
        }
    return covers;
}

void HomeOffers::Redraw()
{
    // Without the reset an unchanged version would skip ShowOffers, and the row would keep what it
    // showed before it was covered.
    versionActivity.Reset();
    RefreshChanged();
}

void HomeOffers::RefreshChanged()
{
    if (versionActivity.Changed(Client().Activity().Version()))
        ShowOffers();
    // Compares with the figure on display, through ShownPrize on both paths. Comparing the raw
    // prize instead would differ in every frame while it is below zero, since the widget is only
    // ever given 0 then.
    if (bigJackpotCash->Value() != ShownPrize(Client()))
        RefreshBigJackpot(true);
}

void HomeOffers::Tick()
{
    objEventPayMilestones.SetActive(Client().IsTutorialFinished() && Client().Activity().IsPaymentMilestonesActive());
    RefreshHourlySale();
    RefreshTimerSaleOffChest();
    RefreshMiniJackpotTimer();
}

void HomeOffers::ShowOffers()
{
    const ClientModel& client = Client();
    const ActivityModel& activity = client.Activity();

    // A refresh price above zero is what brings up the jackpot button; the tutorial is not asked
    // here, unlike for the other offers.
    objJackpot.SetActive(client.GetPrice(PriceId::JackpotRefresh) > 0);
    objNotifyJackpot.SetActive(activity.Jackpot().FreeTickets() > 0);
    RefreshBigJackpot(false);

    objNotifyPayMilestone.SetActive(activity.IsNotifyPaymentMilestones());
    objNotifyMiniJackpot.SetActive(activity.MiniJackpotModel().BasicData().CanGetReward());
    // Sets the timed offers at once; otherwise they would stay stale until the next second.
    Tick();
}

void HomeOffers::RefreshBigJackpot(bool run)
{
    bigJackpotCash->SetValue(ShownPrize(Client()), run);
}

void HomeOffers::RefreshHourlySale()
{
    const HourlySaleOffModel& sale = Client().Activity().HourlySaleOff();
    objTimeLimitSaleOffGroup.SetActive(Client().IsTutorialFinished());
    // Held at 0 when the refresh time has passed, so the countdown never turns negative while new
    // offers are awaited.
    const int64_t secondsLeft = std::max<int64_t>(sale.NextRefreshAt() - Client().ServerNow(), 0);
    // As the shop's hourly group counts down.
    timerTimeLimitSaleOff.SetText(UIHelper::RunningTimer5(secondsLeft));
    percentSaleOff.SetText(Format("-{0}%", BestDiscount(sale)));
}

void HomeOffers::ShowHourlySale()
{
    OpenShop();
}

void HomeOffers::RefreshTimerSaleOffChest()
{
    const auto& offers = Client().Activity().SaleOffEquipmentSets();
    if (!Client().IsTutorialFinished() || offers.Count() == 0)
        return iconChestSaleOff.SetActive(false);

    // Only the first set in the collection is shown. The count check above has to come first,
    // since an empty collection has no first element to read.
    const auto& [id, offer] = *offers.begin();
    const int64_t now = Client().ServerNow();
    // An expiry of 0 means that the offer does not run out. The icon then stays even after the
    // discount has ended, and only its timer is hidden, because SecondsLeft is no longer positive.
    iconChestSaleOff.SetActive(offer->ExpireAt() == 0 || offer->ExpireAt() > now);
    const int64_t secondsLeft = SecondsLeft(*offer, now);
    timerSaleOff.SetActive(secondsLeft > 0);
    if (secondsLeft > 0)
        timerSaleOff.SetText(UIHelper::RunningTimer5(secondsLeft));
}

void HomeOffers::ShowPaymentMilestones()
{
    OpenPaymentMilestones();
}

void HomeOffers::ShowSaleOffEvents()
{
    OpenSaleOffEvents();
}

void HomeOffers::OpenJackpot()
{
    GameFlow::Instance().NET_FetchJackpot(Owned([](bool success) {
        // A failed fetch opens nothing. The namespace must be spelled out, as the bare name would
        // find this class's own method and fetch again instead of opening the window.
        if (success)
            velmor::OpenJackpot();
    }));
}

void HomeOffers::OpenMiniJackpot()
{
    velmor::OpenMiniJackpot();
}

void HomeOffers::RefreshMiniJackpotTimer()
{
    const EventSuKienKMModel& event = Client().Activity().MiniJackpotModel().BasicData();
    const int64_t secondsLeft = event.ExpiredAt() - Client().ServerNow();
    // Checks the time strictly, so the button goes in the very second the event expires and the
    // timer is never given 0.
    const bool isOpen = Client().IsTutorialFinished() && !event.Hide() && secondsLeft > 0;
    objEventMiniJackpot.SetActive(isOpen);
    if (isOpen)
        miniJackpotTimer.SetText(UIHelper::RunningTimer4(secondsLeft));
}

} // namespace velmor
