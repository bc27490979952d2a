/*
 * Draws four seasonal event tabs: a weekend pack, two festival events with gifts for purchases,
 * and a single gift of experience. OnCreate sets icons and gift cells that don't depend on the
 * player, and the record then decides the claim, the marks and the texts. The weekend tab does
 * this in Refresh, while the others give FollowingEventTab a Draw and a RecordVersion that must
 * look up the same record type. In each tab claim.Show takes the record and must also be given a
 * null one.
 */
#include "features/events/tabs/SeasonalTabs.h"

#include "app/GameFlow.h"
#include "base/Format.h"
#include "data/ids/ItemId.h"
#include "data/tables/events/EventRewardInfo.h"
#include "data/text/TextData.h"
#include "features/events/tabs/TabRecords.h"
#include "state/models/ClientModel.h"
#include "state/models/events/ActivityModel.h"
#include "ui_common/icons/Icons.h"
#include "ui_common/text/TextStyle.h"
#include "ui_common/text/TimeText.h"

#include <algorithm>

namespace velmor {
namespace {

using event_tabs::Client;
using event_tabs::RecordOf;
using event_tabs::Said;
using event_tabs::VersionOf;

/// The fixed rewards that the tabs show.
enum FixedReward { NewYearGreeting = 57, NewYearHamper = 58, LuckyEnvelopes = 59 };

/// Row `row` of a fixed reward as an item and its count; nothing where the tables have no such row.
void ShowRewardItem(const InventoryItemCell& cell, int eventRewardId, std::size_t row)
{
    const EventRewardInfo* reward = EventRewardInfo::Find(eventRewardId);
    // The tests run from left to right, each guarding the next. More than two numbers are needed
    // because columns 1 and 2 are read below, so a row {1, 205} hides the cell.
    const bool shown = reward && row < reward->Reward.size() && reward->Reward[row].size() > 2;
    cell.SetActive(shown);
    if (shown)
        cell.ShowItem(reward->Reward[row][1], reward->Reward[row][2], false);
}

/// The days of an event, as the device's calendar reads them.
std::string EventDates(int64_t startAt, int64_t expiredAt)
{
    // Both ends use the device's clock, so the days shown can differ between time zones.
    constexpr std::string_view Day = "dd/MM/yyyy";
    return Format("{0} - {1}", UIHelper::DeviceTime(startAt).ToString(Day),
                  UIHelper::DeviceTime(expiredAt).ToString(Day));
}

} // namespace

VELMOR_CONTROLLER(EventTabWeekendHero);
VELMOR_CONTROLLER(EventTabKMTet);
VELMOR_CONTROLLER(EventTabLixiTet);
VELMOR_CONTROLLER(EventTabLocXuan);

void EventTabWeekendHero::OnCreate()
{
    exp100k.SetSprite(UIHelper::GetItemIcon(ItemId::HeroExpLarge));
}

void EventTabWeekendHero::Refresh(int)
{
    const auto* record = RecordOf<EventFreeHeroWeekendData>(boundEvent);
    const bool weekend = Client().IsServerWeekend();
    const bool claimable = claim.Show(record);
    statusEvent.SetActive(record != nullptr);
    if (!record)
        return;
    // The weekend is tested first: on other days the text says so even if the pack was bought.
    statusEvent.SetText(Said(!weekend                ? Text::WeekendOnly
                             : record->IsPurchased() ? Text::PackBought
                                                     : Text::PackNotBought));
    // Here a reward already taken comes first, so its text stays after the weekend. Otherwise the
    // weekend decides between asking for the pack and naming the days.
    if (!claimable)
        claim.status.SetText(Said(record->IsGot() ? Text::MilestonesAllTaken
                                  : weekend       ? Text::WeekendPackNeeded
                                                  : Text::WeekendOnly));
}

void EventTabKMTet::OnCreate()
{
    ShowRewardItem(*giftFree, NewYearGreeting, 0);
    ShowRewardItem(*giftCash, NewYearHamper, 0);
}

int64_t EventTabKMTet::RecordVersion() const
{
    return VersionOf<EventKMTetData>(boundEvent);
}

void EventTabKMTet::Draw()
{
    const auto* record = RecordOf<EventKMTetData>(boundEvent);
    const bool claimable = claim.Show(record);
    // The marks are set before the early return, so that they are hidden when there is no record.
    gotFree.SetActive(record && record->IsGot1());
    gotCash.SetActive(record && record->IsGot2());
    if (!record) {
        eventTime.SetText("");
        return purchasedCash.SetText("");
    }
    eventTime.SetText(EventDates(record->StartAt(), record->ExpiredAt()));
    purchasedCash.SetText(Format(Said(Text::BannerDayPurchased), std::max(record->PurchasedCash(), 0)));
    // The second gift alone picks the text: until it is taken, the player is pointed to the next
    // milestone, even with the free gift taken.
    if (!claimable)
        claim.status.SetText(Said(record->IsGot2() ? Text::MilestonesAllTaken : Text::BannerDayNextMilestone));
}

void EventTabLixiTet::OnCreate()
{
    // Cell n shows row n of the reward, and ShowRewardItem hides the cells that have no row.
    for (int cell = 0; cell < giftItems.Count(); ++cell)
        ShowRewardItem(giftItems[cell], LuckyEnvelopes, static_cast<std::size_t>(cell));
}

int64_t EventTabLixiTet::RecordVersion() const
{
    return VersionOf<EventLiXiTetData>(boundEvent);
}

void EventTabLixiTet::Draw()
{
    const auto* record = RecordOf<EventLiXiTetData>(boundEvent);
    const bool claimable = claim.Show(record);
    if (!record) {
        // The braces copy the labels into a temporary list, so this relies on a copied Label still
        // addressing the same text.
        for (const Label& text : {eventTime, purchasedStatus, numGotRewards})
            text.SetText("");
        return;
    }
    eventTime.SetText(EventDates(record->StartAt(), record->ExpiredAt()));
    purchasedStatus.SetText(Said(record->IsPurchased() ? Text::PackBought : Text::PackNotBought));
    // Only the number taken is coloured and slanted; the total follows plainly. For 2 of 5, the
    // inner part is <i>2</i> in the gain colour, then /5.
    numGotRewards.SetText(
        Format("{0}/{1}", UIHelper::Colored(Format("<i>{0}</i>", std::max(record->NumOfGot(), 0)), TextColor::Gain),
               std::max(record->NumOfRewards(), 0)));
    // With a total of one envelope the wording is singular; for other totals it speaks of all
    // rewards.
    if (!claimable)
        claim.status.SetText(Said(record->NumOfRewards() == 1 ? Text::EnvelopeTaken : Text::MilestonesAllTaken));
}

void EventTabLocXuan::OnCreate()
{
    expReward.SetSprite(UIHelper::GetItemIcon(ItemId::HeroExpLarge));
}

int64_t EventTabLocXuan::RecordVersion() const
{
    return VersionOf<EventLocXuanData>(boundEvent);
}

void EventTabLocXuan::Draw()
{
    const auto* record = RecordOf<EventLocXuanData>(boundEvent);
    // The claim follows the record's flag alone: a hidden event is not listed.
    claim.Show(record);
    // This tab has just one status text, so it is set without looking at the record.
    claim.status.SetText(Said(Text::MilestonesAllTaken));
}

} // namespace velmor
